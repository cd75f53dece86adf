#include "content/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

RegularFileOpen OpenRegularFile(const wxString& path, wxFile& file) {
    if (path.empty()) return RegularFileOpen::missing;
    // O_NONBLOCK keeps a FIFO with no writer from holding the open; for a
    // regular file it changes nothing.
    const int fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? RegularFileOpen::missing : RegularFileOpen::unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularFileOpen::unreadable;
    }
    file.Attach(fd);
    return RegularFileOpen::opened;
}
