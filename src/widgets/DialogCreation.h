#pragma once

#include <wx/dialog.h>

#include <functional>

// Creates a dialog as every dialog of the program is made: command events
// kept from its parent, its own id (even past the toolkit's id limit), its
// controls built, fitted to its sizer with size hints, the focus on its
// default button (a dialog that names another focus sets it afterwards), and
// centred. A window with a caption keeps the toolkit's frame whatever
// border style it asks for.
bool CreateDialogWindow(wxDialog& dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                        const wxSize& size, long style, const std::function<void()>& createControls);
