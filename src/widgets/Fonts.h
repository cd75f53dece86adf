#pragma once

#include <wx/font.h>

// A font of the swiss family in the given face, as the dialogs ask for them.
wxFont SwissFont(int points, const wxString& face, wxFontWeight weight = wxFONTWEIGHT_NORMAL);

// The one face in which Thai text is shown, chosen here and nowhere else.
const wxString& ThaiFaceName();

// SwissFont in ThaiFaceName().
wxFont ThaiFont(int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL);
