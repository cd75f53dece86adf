#include "app/HelpController.h"

#include <wx/filesys.h>
#include <wx/html/helpfrm.h>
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

}  // namespace

wxHtmlHelpFrame* HelpController::CreateHelpFrame(wxHtmlHelpData* data) {
    wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
    SizePages(frame);
    return frame;
}

bool HelpController::AddBookAtStartUp(const wxFileName& book) {
    return m_helpData.AddBook(wxFileSystem::FileNameToURL(book));
}
