#pragma once

// How the program opens a file it reads itself (the settings, the course
// files): without blocking, and kept only when the descriptor it got is a
// regular file. A FIFO or a device at the path would hold the open or the
// reads for ever, and a check of the path before the open says nothing of
// what a file swapped in afterwards is.
#include <wx/file.h>
#include <wx/string.h>

enum class RegularFileOpen {
    opened,      // `file` holds a regular file, open for reading
    missing,     // nothing at the path
    unreadable,  // something there, but not a regular file that opens
};

RegularFileOpen OpenRegularFile(const wxString& path, wxFile& file);
