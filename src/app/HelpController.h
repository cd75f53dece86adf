#pragma once

#include <wx/html/helpctrl.h>

// The toolkit's HTML help controller, with the pages of its navigation
// notebook laid out before the frame is first shown: otherwise GTK allocates
// the contents tree at its unlaid 10 by 10 pixels, below its scroll bar's
// minimum (a GTK-CRITICAL line at every opening). Its frame shows at once
// and never shrinks below what its help window needs.
class HelpController : public wxHtmlHelpController {
public:
    explicit HelpController(int style) : wxHtmlHelpController(style) {}

    // Adds a book as AddBook does without a wait message, but without the
    // busy cursor that AddBook shows all the same: loading that cursor costs
    // about half of adding the book at start-up. The help window does not
    // exist yet then, so there are no lists to refresh.
    bool AddBookAtStartUp(const wxFileName& book);

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
};
