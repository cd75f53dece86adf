#pragma once

// Where the program finds its installation and keeps its single-instance lock.
#include <wx/string.h>

// The folder an XDG variable names, or `fallback` when it is unset or not an
// absolute path (an empty value included), as the XDG base directory rules
// say.
wxString XdgFolder(const char* variable, const wxString& fallback);

// The per-user settings file: $XDG_CONFIG_HOME/Velmorandix.conf, or
// ~/.config/Velmorandix.conf without a usable XDG_CONFIG_HOME.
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
// cache folder ($XDG_CACHE_HOME, else ~/.cache).
wxString LockFolder();

// The lock's name, also the name of the lock file in LockFolder().
extern const wxString kInstanceName;  // "Velmorandix"
