/*
 * Locates the per-user settings file, reads the install path from it and derives the data and help
 * folders from that path. It also picks the folder for the single-instance lock.
 */
#include "app/InstallSettings.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "content/Globals.h"
#include "content/Paths.h"

const wxString kInstanceName = "Velmorandix";

namespace {
// Returns an empty string when the variable is unset, so callers test for empty to fall back.
wxString NonEmptyEnv(const char* name) {
    wxString value;
    if (!wxGetEnv(name, &value)) return wxString();
    return value;
}
}  // namespace

// With XDG_CONFIG_HOME unset and the home folder /home/u, the result is /home/u/.config joined
// with the settings file name.
wxString SettingsFilePath() {
    wxString folder = NonEmptyEnv("XDG_CONFIG_HOME");
    if (folder.empty()) folder = JoinPath(wxGetHomeDir(), ".config");
    return JoinPath(folder, "Velmorandix.conf");
}

wxString ReadInstallPath() {
    const wxString file = SettingsFilePath();
    if (!wxFileExists(file)) {
        wxLogError("Can't read value of 'InstallPath': settings file '%s' not found.", file);
        return wxString();
    }
    // Local file only: no global file is merged in.
    wxFileConfig config(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // A stored value such as $HOME/x is returned with the variable expanded.
    config.SetExpandEnvVars(true);
    wxString value;
    if (!config.Read("InstallPath", &value)) {
        wxLogError("Can't read value of 'InstallPath' from '%s'.", file);
        return wxString();
    }
    return value;
}

void DerivePaths() {
    dataFilesPath = JoinPath(installPath, "datafiles");
    helpFilesPath = JoinPath(installPath, "helpfiles");
}

wxString LockFolder() {
    const wxString runtime = NonEmptyEnv("XDG_RUNTIME_DIR");
    if (!runtime.empty()) return runtime;
    return wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Cache);
}
