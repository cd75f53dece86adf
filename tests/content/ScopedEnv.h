#pragma once

// An environment variable set, or unset with a null value, for one scope, and
// put back as it was after.
#include <wx/string.h>
#include <wx/utils.h>

namespace contenttest {

class ScopedEnv {
public:
    ScopedEnv(const wxString& name, const char* value) : name(name), had(wxGetEnv(name, &old)) {
        if (value)
            wxSetEnv(name, wxString::FromUTF8(value));
        else
            wxUnsetEnv(name);
    }
    ~ScopedEnv() {
        if (had)
            wxSetEnv(name, old);
        else
            wxUnsetEnv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    wxString name, old;
    bool had;
};

}  // namespace contenttest
