#include "widgets/Fonts.h"

wxFont SwissFont(int points, const wxString& face, wxFontWeight weight) {
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, face);
}

const wxString& ThaiFaceName() {
    static const wxString face = "Tahoma";
    return face;
}

wxFont ThaiFont(int points, wxFontWeight weight) { return SwissFont(points, ThaiFaceName(), weight); }
