/*
 * Builds recording paths inside the data folder and refuses names that could reach outside it.
 */
#include "content/Paths.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

wxString JoinPath(const wxString& folder, const wxString& name) { return folder + wxFILE_SEP_PATH + name; }

bool IsSafeRecordingName(const wxString& name) {
    // A leading separator or a drive prefix such as "C:x" marks an absolute name. Every piece
    // between "/" or "\" is then checked, so "a\..\b" is refused.
    if (name.StartsWith("/") || name.StartsWith("\\") || (name.length() > 1 && name[1] == ':')) return false;
    wxStringTokenizer parts(name, "/\\");
    while (parts.HasMoreTokens())
        if (parts.GetNextToken() == "..") return false;
    return true;
}

wxString RecordingPath(const wxString& dataFolder, const wxString& name) {
    return IsSafeRecordingName(name) ? JoinPath(dataFolder, name) : wxString();
}
