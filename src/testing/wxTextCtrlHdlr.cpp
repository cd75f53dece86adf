#include "testing/wxTextCtrlHdlr.h"

#include "testing/core/ThaiKeyMap.h"
#include "widgets/WideWindowId.h"

wxBEGIN_EVENT_TABLE(wxTextCtrlHdlr, wxTextCtrl)
    EVT_CHAR(wxTextCtrlHdlr::OnChar)
wxEND_EVENT_TABLE()

// The writing dialog's answer box has an id above the toolkit's limit: it is
// created with a plain one and given its own at once.
wxTextCtrlHdlr::wxTextCtrlHdlr(wxWindow* parent, int id, const wxString& value, const wxPoint& pos, const wxSize& size,
                               long style, const wxValidator& validator, const wxString& name)
    : wxTextCtrl(parent, CreationId(id), value, pos, size, style, validator, name) {
    if (CreationId(id) != id) SetId(id);
    mode = 0;
    charBuffer.clear();
}

void wxTextCtrlHdlr::OnChar(wxKeyEvent& event) {
    if (mode == 0) {
        event.Skip();
        return;
    }
    charBuffer.clear();
    const wchar_t thai = ThaiKeyCharacter(event.GetKeyCode());
    if (thai == 0) {
        event.Skip();  // the space bar, grave accent, tilde, control keys and the rest
        return;
    }
    charBuffer += thai;
    WriteText(charBuffer);
}
