#pragma once

// Where the program finds its installation and keeps its single-instance lock.
#include <wx/string.h>

// The per-user settings file: $XDG_CONFIG_HOME/Velmorandix.conf, or
// ~/.config/Velmorandix.conf when the variable is unset or empty.
wxString SettingsFilePath();

// The value "InstallPath" of the settings file with environment references
// expanded. A missing file or value is reported through the log and gives "".
wxString ReadInstallPath();

// Sets dataFilesPath and helpFilesPath from installPath.
void DerivePaths();

// The folder of the single-instance lock: $XDG_RUNTIME_DIR, else the user's
// cache folder.
wxString LockFolder();

// The lock's name, also the name of the lock file in LockFolder().
extern const wxString kInstanceName;  // "Velmorandix"
