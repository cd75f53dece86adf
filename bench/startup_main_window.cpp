// The program's own start-up steps, ended at the main window's first idle
// event; compared with startup_bare_frame by startup_bench.
#include <wx/app.h>
#include <wx/log.h>

#include "app/MainFrame.h"
#include "app/StartUp.h"

namespace {

class StartUpApp : public wxApp {
public:
    bool OnInit() override {
        // What the program logs goes to the terminal: a message box would
        // wait for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (!startup::ClaimSingleInstance()) return false;
        startup::PrepareProgram();
        MainFrame* frame = startup::OpenMainFrame();
        frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent&) {
            frame->Destroy();
            wxTheApp->ExitMainLoop();
        });
        return true;
    }
    int OnExit() override {
        startup::ReleaseProgram();
        return wxApp::OnExit();
    }
};

}  // namespace

wxIMPLEMENT_APP(StartUpApp);
