#pragma once

// Under GTK some of the dialogs' pixel sizes are too small for what their
// boxes show. Such a box grows to its best size for the longest text it is
// given; a size that already shows its text stays as the dialog gave it.
#include <wx/control.h>
#include <wx/dialog.h>

#include <functional>
#include <initializer_list>
#include <vector>

// The smallest size at which `control` shows `text` whole, in its own font.
wxSize BestSizeFor(const wxControl* control, const wxString& text);

// Grows the minimum width of `control`, where it falls short, to its best
// width for the longest of `texts` (a single line's height already shows
// it). True when it grew.
bool GrowToShow(wxControl* control, const std::vector<wxString>& texts);

// Gives every window the minimum height of the tallest of them.
void GiveSameHeight(std::initializer_list<wxWindow*> windows);

// Fits a dialog built earlier to its sizer again, with new size hints, lays it
// out and centres it.
void RefitDialog(wxDialog& dialog);

// Runs `fit` once, as `window` is first shown: only from then on does GTK
// measure its controls in the fonts and the theme they are drawn in.
void OnFirstShow(wxWindow* window, std::function<void()> fit);

// A multi-line box lower than GTK's vertical scroll bar draws that bar below
// its minimum (GTK-CRITICAL) once its text scrolls: it grows to the height of
// three lines of its font, the least at which the bar fits.
void KeepRoomForScrollBar(wxControl* box);
