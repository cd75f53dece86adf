#include "app/core/SingleInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "content/Paths.h"

namespace {

wxString Reason(int error) { return wxString::FromUTF8(std::strerror(error)); }

}  // namespace

SingleInstanceLock::~SingleInstanceLock() {
    // Closing the file releases the lock. The file itself stays: removing it
    // would let a copy that has just opened it lock a file no longer in the
    // folder while the next copy locks a new one.
    if (fd >= 0) close(fd);
}

bool SingleInstanceLock::Create(const wxString& name, const wxString& lockFolder) {
    if (fd >= 0) close(fd);
    fd = -1;
    heldElsewhere = false;
    problem.clear();
    folder = lockFolder;
    where = folder;

    if (folder.empty()) {
        problem = "no folder is set";
        return false;
    }
    if (wxFileName::Exists(folder) && !wxFileName::DirExists(folder)) {
        problem = "it is not a folder";
        return false;
    }
    if (!wxFileName::DirExists(folder)) {
        wxLogNull quiet;  // the one message is the caller's
        if (!wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
            const int error = errno;
            problem = error ? Reason(error) : wxString("the folder cannot be made");
            return false;
        }
    }
    where = JoinPath(folder, name);
    const std::string path = where.utf8_string();
    // Close-on-exec: a child that inherited the file would keep the lock
    // after the program ends. No link is followed: one placed here would have
    // the program create and write a file wherever it points.
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int error = errno;
        problem = error == ELOOP ? wxString("it is a symbolic link") : Reason(error);
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            heldElsewhere = true;
            return true;
        }
        close(fd);
        fd = -1;
        problem = Reason(error);
        return false;
    }
    // For whoever looks at the file: the holder's process id. The lock, not
    // this text, decides; a failed write changes nothing.
    if (ftruncate(fd, 0) == 0) {
        const std::string pid = std::to_string(long(getpid())) + "\n";
        [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    }
    return true;
}
