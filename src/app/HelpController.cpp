#include "app/HelpController.h"

#include <wx/filesys.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/notebook.h>

namespace {

// Gives every page of every notebook below `window` the notebook's size and
// lays it out. GTK sizes the pages itself when the frame is shown, but lays
// the pages' children out from the sizes wx holds for them at that moment.
void SizePages(wxWindow* window) {
    if (auto* book = dynamic_cast<wxNotebook*>(window)) {
        for (size_t i = 0; i < book->GetPageCount(); ++i) {
            book->GetPage(i)->SetSize(book->GetClientSize());
            book->GetPage(i)->Layout();
        }
    }
    for (wxWindow* child : window->GetChildren()) SizePages(child);
}

class HelpFrame : public wxHtmlHelpFrame {
public:
    explicit HelpFrame(wxHtmlHelpData* data) : wxHtmlHelpFrame(data) {}

    void ShowAtOnce() {
#ifdef __WXGTK__
        // Under a window manager the toolkit would hold back the first
        // showing until the manager reports its frame size, realising the
        // frame meanwhile at 2 by 1 pixels: its tool bar is then allocated a
        // negative size (two GTK warnings at every opening).
        m_deferShow = false;
#endif
    }
};

}  // namespace

wxHtmlHelpFrame* HelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    // As the toolkit's own, but for the first showing and the minimum size.
    auto* frame = new HelpFrame(data);
    frame->SetController(this);
    frame->SetTitleFormat(m_titleFormat);
    frame->Create(m_parentWindow, wxID_ANY, wxEmptyString, m_FrameStyle, m_Config, m_ConfigRoot);
    frame->SetShouldPreventAppExit(m_shouldPreventAppExit);
    frame->ShowAtOnce();
    m_helpFrame = frame;

    // Below the least size of the navigation panel's pages GTK gives a scroll
    // bar or a button a negative size (GTK-CRITICAL): the frame never shrinks
    // under what its help window needs. The manager's frame counts in the
    // frame's size once it is known, so the minimum follows it.
    const wxSize least = frame->GetHelpWindow()->GetEffectiveMinSize();
    auto keepLeast = [frame, least] {
        const wxSize min = frame->ClientToWindowSize(least);
        if (frame->GetMinSize() != min) frame->SetMinSize(min);
    };
    keepLeast();
    frame->Bind(wxEVT_SIZE, [keepLeast](wxSizeEvent& event) {
        keepLeast();
        event.Skip();
    });
    SizePages(frame);
    return frame;
}

bool HelpController::AddBookAtStartUp(const wxFileName& book) {
    return m_helpData.AddBook(wxFileSystem::FileNameToURL(book));
}
