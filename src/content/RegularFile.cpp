#include "content/RegularFile.h"

#include <wx/log.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

// One read of the file: a file smaller than this is read in one call.
#ifdef VELMOR_READ_STEP
constexpr size_t kStep = VELMOR_READ_STEP;
#else
constexpr size_t kStep = 256 * 1024;
#endif
// How the buffer grows past what the file's length promised.
constexpr size_t kGrowth = 64 * 1024;

// Every count and pool reads the course files again: a file left out is told
// once, not on every wizard page.
bool FirstTimeLeftOut(const wxString& path, uint64_t size) {
    static std::set<std::pair<std::string, uint64_t>> told;
    return told.emplace(path.utf8_string(), size).second;
}

}  // namespace

StepReader::StepReader(const wxString& path, const ReadBound& bound) {
    if (path.empty()) return;
    // O_NONBLOCK keeps a FIFO with no writer from holding the open; for a
    // regular file it changes nothing.
    fd = ::open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        state = errno == ENOENT || errno == ENOTDIR ? RegularFileOpen::missing : RegularFileOpen::unreadable;
        return;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        state = RegularFileOpen::unreadable;
        return;
    }
    const uint64_t size = st.st_size > 0 ? uint64_t(st.st_size) : 0;
    if (bound.leaveOutLarger && size > bound.bytes) {
        state = RegularFileOpen::tooLarge;
        if (FirstTimeLeftOut(path, size))
            wxLogWarning(
                "'%s' is left out: at %llu bytes it is larger than the %llu bytes a file of its kind may have.", path,
                static_cast<unsigned long long>(size), static_cast<unsigned long long>(bound.bytes));
        return;
    }
    state = RegularFileOpen::opened;
    left = bound.bytes;
    unread = size_t(std::min(size, left));
    atEnd = !Grow(std::min(unread + 1, kStep));
}

StepReader::~StepReader() {
    std::free(buffer);
    if (fd >= 0) ::close(fd);
}

bool StepReader::Refill(size_t wanted) {
    if (atEnd) return false;
    std::memmove(buffer, buffer + pos, end - pos);
    end -= pos;
    pos = 0;
    // Room for all that is wanted, but no more than the file's length still
    // promises (and one byte to notice that it grew): a count past the end of
    // the file allocates nothing.
    if (wanted > capacity && !Grow(std::min(wanted, std::max(end + unread + 1, capacity + kGrowth)))) {
        atEnd = true;
        return false;
    }
    while (end < wanted) {
        if (left == 0) {
            // One byte more tells a file that goes on from one that ends here.
            char next;
            cut = ::read(fd, &next, 1) == 1;
            atEnd = true;
            break;
        }
        // A growing file.
        if (end == capacity && !Grow(capacity + kGrowth)) {
            atEnd = true;
            break;
        }
        const size_t room = size_t(std::min<uint64_t>(capacity - end, left));
        const ssize_t got = ::read(fd, buffer + end, room);
        if (got <= 0) {
            atEnd = true;
            break;
        }
        end += size_t(got);
        left -= uint64_t(got);
        unread -= std::min(unread, size_t(got));
        if (size_t(got) < room) {
            atEnd = true;
            break;
        }
    }
    return end >= wanted;
}

// Through realloc, which answers a request the memory cannot meet with null
// instead of ending the program.
bool StepReader::Grow(size_t room) {
    char* larger = static_cast<char*>(std::realloc(buffer, room));
    if (!larger) return false;
    buffer = larger;
    capacity = room;
    return true;
}
