// A bare frame program: the toolkit's start-up and one 800 by 600 frame,
// ended at the frame's first idle event. The yardstick of startup_bench.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class BareApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare", wxDefaultPosition, wxSize(800, 600),
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent&) {
            frame->Destroy();
            wxTheApp->ExitMainLoop();
        });
        frame->Show(true);
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(BareApp);
