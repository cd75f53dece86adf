#include "widgets/Fonts.h"

#include <wx/fontenum.h>

wxFont SwissFont(int points, const wxString& face, wxFontWeight weight) {
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, face);
}

const wxString& ThaiFaceName() {
    // The dialogs name Tahoma, which covers Latin and Thai at matching sizes.
    // Where it is missing, a face of the same kind from fonts-thai-tlwg: with
    // a Latin-only face the Thai letters inside English text would come from
    // a fallback face drawn at its own, smaller scale.
    static const wxString face = [] {
        for (const char* candidate : {"Tahoma", "Waree", "Garuda", "Loma"})
            if (wxFontEnumerator::IsValidFacename(candidate)) return wxString(candidate);
        return wxString("Tahoma");
    }();
    return face;
}

wxFont ThaiFont(int points, wxFontWeight weight) { return SwissFont(points, ThaiFaceName(), weight); }
