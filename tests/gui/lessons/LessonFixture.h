#pragma once

// Course files for the lesson tests, written through the element-file writer.
#include <wx/string.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <utility>
#include <vector>

#include "content/FileDB.h"

namespace lessontest {

using Element = std::pair<wxString, wxString>;  // name, value as used

// Writes the elements as the course compiler does: each value followed by the
// one character that every course reader drops.
inline void WriteElements(const wxString& path, const std::vector<Element>& elements) {
    FileDB db;
    db.SetFileName(path);
    for (const Element& e : elements) db.AddElement(e.first, e.second + "\n", 0);
    db.WriteFile();
}

inline wxString BoxText(wxWindow* dialog, int id) {
    auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    return box ? box->GetValue() : wxString("<no box>");
}

inline bool Enabled(wxWindow* dialog, int id) {
    wxWindow* w = dialog->FindWindow(id);
    return w && w->IsEnabled();
}

}  // namespace lessontest
