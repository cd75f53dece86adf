#include "app/LanguageVelmorApp.h"

#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sysopt.h>

#include <cstdlib>
#include <ctime>

#include "app/HelpController.h"
#include "app/MainFrame.h"
#include "app/StartUp.h"
#include "app/core/InstallSettings.h"
#include "app/core/SingleInstanceLock.h"
#include "content/Globals.h"
#include "content/Paths.h"

wxIMPLEMENT_CLASS(LanguageVelmorApp, wxApp);

namespace startup {

bool ClaimSingleInstance() {
    delete m_checker;
    m_checker = new SingleInstanceLock;
    if (!m_checker->Create(kInstanceName, LockFolder())) {
        // The program still runs; it only cannot tell whether another copy does.
        wxLogWarning(
            "The single-instance lock cannot be kept in '%s': %s. Velmorandix runs, but it "
            "cannot tell whether another copy is running.",
            m_checker->Where(), m_checker->Problem());
        return true;
    }
    return !m_checker->IsAnotherRunning();
}

namespace {
void AddHandlerOnce(wxImageHandler* handler) {
    if (wxImage::FindHandler(handler->GetType()))
        delete handler;
    else
        wxImage::AddHandler(handler);
}
}  // namespace

void PrepareProgram() {
    AddHandlerOnce(new wxXPMHandler);
    AddHandlerOnce(new wxPNGHandler);
    AddHandlerOnce(new wxJPEGHandler);
    AddHandlerOnce(new wxGIFHandler);

    programVersion = "1.0";
    installPath = ReadInstallPath();
    DerivePaths();

    // The help book's files are HTML, which the file system knows without the
    // system MIME database; loading that database costs about 90 ms here.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    delete m_helpController;
    auto* help = new HelpController(wxHF_DEFAULT_STYLE);
    m_helpController = help;
    help->AddBookAtStartUp(wxFileName(JoinPath(helpFilesPath, "VelmorandixHelp.hhp")));

    chapterWorkDialogEnabled = false;
    chapterWorkDialogClosing = false;

    srand(static_cast<unsigned>(time(nullptr)));
}

MainFrame* OpenMainFrame() {
    auto* frame = new MainFrame(nullptr, MainFrame::ID_MAINFRAME, _("Velmorandix"), wxDefaultPosition, wxSize(800, 600),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    frame->Show(true);
    return frame;
}

void ReleaseProgram() {
    delete m_checker;
    m_checker = nullptr;
    // Freed here rather than left to the process end, so leak checks stay quiet.
    delete m_helpController;
    m_helpController = nullptr;
}

}  // namespace startup

bool LanguageVelmorApp::OnInit() {
    if (!startup::ClaimSingleInstance()) {
        // Another copy runs: end silently and successfully. Returning false
        // would make the toolkit report a failed start in the exit status.
        startup::ReleaseProgram();
        std::exit(EXIT_SUCCESS);
    }
    startup::PrepareProgram();
    startup::OpenMainFrame();
    return true;
}

int LanguageVelmorApp::OnExit() {
    startup::ReleaseProgram();
    return wxApp::OnExit();
}
