#pragma once

// Where the program finds its installation and keeps its single-instance lock.
#include <wx/string.h>

// The per-user settings file: $XDG_CONFIG_HOME/Velmorandix.conf, or
// ~/.config/Velmorandix.conf when the variable is unset or empty.
wxString SettingsFilePath();

// The value "InstallPath" of the settings file with environment references
// expanded. Lines that are not "key = value" are passed over; a value longer
// than a path can be, or one that is empty or blank, counts as missing. The
// file is opened without blocking and read only when it is a regular file:
// anything else at its path (a FIFO, a device, a folder) is unreadable.
// Without a usable value, the installation folder that ships with the program
// (BundledInstallPath); only when there is none either is the failed read
// reported through the log, naming the settings file and the key, and ""
// given.
wxString ReadInstallPath();
wxString ReadInstallPath(const wxString& programFile);

// "share/velmorandix" beside the folder that holds `programFile` (the bin/
// folder of an installation made by cmake --install), when that folder
// exists; else "".
wxString BundledInstallPath(const wxString& programFile);

// Sets dataFilesPath and helpFilesPath from installPath.
void DerivePaths();

// The folder of the single-instance lock: $XDG_RUNTIME_DIR, else the user's
// cache folder.
wxString LockFolder();

// The lock's name, also the name of the lock file in LockFolder().
extern const wxString kInstanceName;  // "Velmorandix"
