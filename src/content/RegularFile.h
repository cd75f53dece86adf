#pragma once

// How the program reads a file it reads itself (the settings, the course
// files): opened without blocking, kept only when the descriptor it got is a
// regular file, and read in steps through one buffer that holds what the
// reader is at and what was read after it, never the whole file. A FIFO or a
// device at the path would hold the open or the reads for ever, and a check
// of the path before the open says nothing of what a file swapped in
// afterwards is. And no size may hold the program: each kind of file has a
// bound, far above any real file of that kind.
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

enum class RegularFileOpen {
    opened,      // a regular file, open for reading
    missing,     // nothing at the path
    unreadable,  // something there, but not a regular file that opens
    tooLarge,    // a regular file larger than its kind's bound, left out unread
};

// How much of a file of one kind is read: nothing past `bytes`, and with
// `leaveOutLarger` nothing at all of a file whose descriptor gives a larger
// size (the log names it).
struct ReadBound {
    uint64_t bytes;
    bool leaveOutLarger;
};

// The settings hold a few lines: only their first 64 KiB are read.
inline constexpr ReadBound kSettingsBound{64 * 1024, false};
// A course file larger than 1 GiB is left out: far above any course (the
// benchmarks' largest unit file is about 300 MB).
inline constexpr ReadBound kCourseFileBound{uint64_t(1) << 30, true};

// The file ends at a failed or short read, at its bound, and where the bytes
// asked for cannot be held: memory that runs out ends the file as its end
// does, with what was read kept. A file that did not open reads as an empty
// one.
class StepReader {
public:
    StepReader(const wxString& path, const ReadBound& bound);
    ~StepReader();
    StepReader(const StepReader&) = delete;
    StepReader& operator=(const StepReader&) = delete;

    RegularFileOpen Opened() const { return state; }

    // Makes `wanted` unread bytes stand at Data(), reading on as needed;
    // false when the file ends first, with what it gave still held. Data()
    // stays valid until the next Hold.
    bool Hold(size_t wanted) { return end - pos >= wanted || Refill(wanted); }
    const char* Data() const { return buffer + pos; }
    size_t Held() const { return end - pos; }
    // Hands out `n` held bytes.
    void Take(size_t n) { pos += n; }
    // Whether the reading stopped at the bound with more of the file after it.
    bool Cut() const { return cut; }

private:
    // Hold past what is held: out of line, as most calls need no read.
    bool Refill(size_t wanted);
    bool Grow(size_t room);

    RegularFileOpen state = RegularFileOpen::missing;
    int fd = -1;
    char* buffer = nullptr;
    size_t capacity = 0;
    size_t pos = 0;     // the first byte not yet handed out
    size_t end = 0;     // one past the last byte read
    size_t unread = 0;  // what the file's length says is left to read, up to the bound
    uint64_t left = 0;  // what the bound lets be read
    bool atEnd = true;
    bool cut = false;
};
