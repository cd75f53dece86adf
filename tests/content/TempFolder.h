#pragma once

// A fresh folder below the temporary folder, removed with everything in it.
#include <wx/filefn.h>
#include <wx/filename.h>

#include <fstream>
#include <string>

namespace contenttest {

class TempFolder {
public:
    TempFolder() {
        const wxString base = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/velmorcontent");
        wxRemoveFile(base);
        wxFileName::Mkdir(base, 0700);
        path = base;
    }
    ~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Writes the bytes to a file of that name and returns its full path.
    wxString File(const wxString& name, const std::string& bytes) const {
        const wxString full = path + "/" + name;
        std::ofstream(full.fn_str(), std::ios::binary) << bytes;
        return full;
    }
    wxString Folder(const wxString& name) const {
        const wxString full = path + "/" + name;
        wxFileName::Mkdir(full, 0700);
        return full;
    }

    wxString path;
};

}  // namespace contenttest
