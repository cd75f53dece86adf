#pragma once

#include <wx/string.h>

// Folder and name joined with the platform separator; the folder is taken as
// it is, so a folder that ends in a separator gives a doubled one.
wxString JoinPath(const wxString& folder, const wxString& name);

// A recording named by a course file must stay inside the data folder: an
// absolute name, or one that climbs out with "..", counts as missing.
bool IsSafeRecordingName(const wxString& name);

// The full path of a recording in the data folder, or "" for a name that
// IsSafeRecordingName refuses.
wxString RecordingPath(const wxString& dataFolder, const wxString& name);
