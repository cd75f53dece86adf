#include "widgets/DialogCreation.h"

#include <wx/sizer.h>

#include "widgets/WideWindowId.h"

bool CreateDialogWindow(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style, const std::function<void()>& createControls) {
    dialog.SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
#ifdef __WXGTK__
    // This toolkit makes a window with a border style of its own undecorated:
    // no title bar, no close box, nothing to move it by. The manager's frame
    // is the border of a window with a caption.
    if (style & wxCAPTION) style &= ~(wxSIMPLE_BORDER | wxNO_BORDER);
#endif
    if (!dialog.wxDialog::Create(parent, CreationId(id), caption, pos, size, style)) return false;
    dialog.SetId(id);
    createControls();
    if (wxSizer* sizer = dialog.GetSizer()) {
        sizer->Fit(&dialog);
        sizer->SetSizeHints(&dialog);
    }
    // Where nothing else is given the focus, the default button takes it, so
    // that Enter does what it does in every dialog (GTK would otherwise put
    // it in the first box, read-only ones included).
    if (wxWindow* button = dialog.GetDefaultItem()) button->SetFocus();
    dialog.Centre();
    return true;
}
