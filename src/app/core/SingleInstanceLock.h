#pragma once

// The single-instance lock: an advisory lock held on an open file, so the
// kernel releases it with the process however the process ends. No leftover
// file, reused process id or simultaneous start can block the program or let
// a second copy run.
#include <wx/string.h>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    // Opens (creating it and its folder when needed) the lock file `name` in
    // `folder` and tries to take the lock without waiting. False when the
    // folder or the file cannot be used, a symbolic link at the file's place
    // included; Problem() then says why.
    bool Create(const wxString& name, const wxString& folder);

    // After a successful Create: whether another process holds the lock.
    bool IsAnotherRunning() const { return heldElsewhere; }

    // Why Create failed, and what failed: the folder, or the lock file in
    // it; the message names both.
    const wxString& Problem() const { return problem; }
    const wxString& Where() const { return where; }
    const wxString& Folder() const { return folder; }

private:
    int fd = -1;
    bool heldElsewhere = false;
    wxString folder;
    wxString where;
    wxString problem;
};
