#pragma once

class MainFrame;

// The start-up steps of OnInit, in its order, callable without the
// application object.
namespace startup {

// Takes the single-instance lock into m_checker; false when another copy holds it.
bool ClaimSingleInstance();

// Image handlers, version, installation paths, help book, flags and the
// random seed.
void PrepareProgram();

// Creates and shows the main window.
MainFrame* OpenMainFrame();

// What OnExit releases: the checker and the help controller.
void ReleaseProgram();

}  // namespace startup
