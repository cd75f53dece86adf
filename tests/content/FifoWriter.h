#pragma once

// A FIFO at a path with a writer waiting to hand it some bytes: a reader that
// opens the path blocking gets them, and so tells itself apart from one that
// refuses the FIFO. The writer is released when the FIFO goes, whoever opened
// it, so no test waits on it. The bytes fit a pipe's buffer (64 KB).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

namespace contenttest {

class FifoWriter {
public:
    FifoWriter(const std::string& path, std::string bytes) : path(path) {
        // The writer may write after its reader has gone.
        oldPipe = std::signal(SIGPIPE, SIG_IGN);
        made = ::mkfifo(path.c_str(), 0600) == 0;
        if (!made) return;
        writer = std::thread([this, bytes = std::move(bytes)] {
            const int fd = ::open(this->path.c_str(), O_WRONLY | O_CLOEXEC);  // until a reader opens it
            if (fd < 0) return;
            for (size_t done = 0; done < bytes.size();) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0) break;
                done += size_t(n);
            }
            ::close(fd);
        });
    }
    ~FifoWriter() {
        if (writer.joinable()) {
            // A reader of our own lets a writer still waiting in open go on.
            const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            writer.join();
            if (fd >= 0) ::close(fd);
        }
        if (made) ::unlink(path.c_str());
        std::signal(SIGPIPE, oldPipe);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

    bool Made() const { return made; }

private:
    std::string path;
    bool made = false;
    std::thread writer;
    void (*oldPipe)(int) = SIG_DFL;
};

}  // namespace contenttest
