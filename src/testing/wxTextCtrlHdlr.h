#pragma once

#include <wx/string.h>
#include <wx/textctrl.h>

// A text box that, while its mode is on, writes the Thai character of the
// standard Thai layout for each US key typed.
class wxTextCtrlHdlr : public wxTextCtrl {
    wxDECLARE_EVENT_TABLE();

public:
    wxTextCtrlHdlr(wxWindow* parent, int id, const wxString& value = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = wxTextCtrlNameStr);
    ~wxTextCtrlHdlr() override = default;

    // 0 lets keys through unchanged; any other value maps them. Switching
    // leaves the text already in the box as it is.
    int GetMode() const { return mode; }
    void SetMode(int newMode) { mode = newMode; }

    void OnChar(wxKeyEvent& event);

private:
    int mode = 0;
    wxString charBuffer;  // what the last mapped key wrote
};
