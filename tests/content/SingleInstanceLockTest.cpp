// The single-instance lock: held while its object lives, released by the
// kernel whatever the holder's end, never blocked by what a file holds, and
// taken by exactly one of many processes that start at the same instant.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/ffile.h>
#include <wx/filename.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/core/SingleInstanceLock.h"

extern char** environ;

namespace {

using contenttest::TempFolder;

const wxString kName = "Velmorandix";

std::string ReadAll(const wxString& path) {
    wxFFile file(path, "rb");
    wxString text;
    if (file.IsOpened()) file.ReadAll(&text);
    return text.utf8_string();
}

TEST(SingleInstanceLock, TakesTheLockInANewFolderAndNamesItsHolder) {
    TempFolder dir;
    const wxString folder = dir.path + "/cache/nested";
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.Create(kName, folder)) << lock.Problem();
    EXPECT_FALSE(lock.IsAnotherRunning());
    EXPECT_TRUE(lock.Problem().empty());
    EXPECT_EQ(ReadAll(folder + "/Velmorandix"), std::to_string(getpid()) + "\n");
}

TEST(SingleInstanceLock, ASecondHolderSeesTheFirstUntilItGoes) {
    TempFolder dir;
    auto first = std::make_unique<SingleInstanceLock>();
    ASSERT_TRUE(first->Create(kName, dir.path));
    ASSERT_FALSE(first->IsAnotherRunning());
    {
        SingleInstanceLock second;
        ASSERT_TRUE(second.Create(kName, dir.path));
        EXPECT_TRUE(second.IsAnotherRunning());
    }
    EXPECT_EQ(ReadAll(dir.path + "/Velmorandix"), std::to_string(getpid()) + "\n") << "a loser leaves the file alone";
    first.reset();
    SingleInstanceLock third;
    ASSERT_TRUE(third.Create(kName, dir.path));
    EXPECT_FALSE(third.IsAnotherRunning()) << "the lock goes with its holder";
}

// Whatever an earlier copy or a power cut left in the file: the lock decides.
TEST(SingleInstanceLock, WhatALeftoverFileHoldsNeverBlocks) {
    const std::string contents[] = {
        "",
        "garbage \x01\xff\n",
        "999999\n",                        // a process that no longer runs
        "1\n",                             // a process id now used by another program
        std::to_string(getppid()) + "\n",  // another running process
        std::string(100000, '7'),          // far too long
    };
    for (const std::string& content : contents) {
        TempFolder dir;
        dir.File("Velmorandix", content);
        SingleInstanceLock lock;
        ASSERT_TRUE(lock.Create(kName, dir.path)) << lock.Problem();
        EXPECT_FALSE(lock.IsAnotherRunning()) << "file held " << content.substr(0, 20);
        EXPECT_EQ(ReadAll(dir.path + "/Velmorandix"), std::to_string(getpid()) + "\n");
    }
}

struct UnusableCase {
    const char* what;
    const char* folder;  // below the temporary folder, or absolute
    const char* problem;
    bool lockFile;  // the problem is the lock file's, not the folder's
};

TEST(SingleInstanceLock, AnUnusableFolderIsReportedWithItsCause) {
    const UnusableCase cases[] = {
        {"the folder is a file", "file", "it is not a folder", false},
        {"the folder's parent is a file", "file/below", "", false},
        {"the lock file is a folder", "holder", "Is a directory", true},
        {"a folder no file can be made in", "/proc", "", true},
        {"no folder at all", "", "no folder is set", false},
        {"a link to a file elsewhere", "linked", "it is a symbolic link", true},
        {"a link to nothing", "dangling", "it is a symbolic link", true},
        {"a link to the folder's own lock name", "looped", "it is a symbolic link", true},
    };
    for (const UnusableCase& c : cases) {
        TempFolder dir;
        dir.File("file", "x");
        dir.Folder("holder");
        dir.Folder("holder/Velmorandix");
        dir.Folder("elsewhere");
        const wxString target = dir.File("elsewhere/target", "keep");
        dir.Folder("linked");
        ASSERT_EQ(symlink(target.utf8_string().c_str(), (dir.path + "/linked/Velmorandix").utf8_string().c_str()), 0);
        dir.Folder("dangling");
        const wxString absent = dir.path + "/elsewhere/absent";
        ASSERT_EQ(symlink(absent.utf8_string().c_str(), (dir.path + "/dangling/Velmorandix").utf8_string().c_str()), 0);
        dir.Folder("looped");
        ASSERT_EQ(symlink("Velmorandix", (dir.path + "/looped/Velmorandix").utf8_string().c_str()), 0);

        wxString folder = c.folder;
        if (!folder.empty() && !folder.StartsWith("/")) folder = dir.path + "/" + folder;
        SingleInstanceLock lock;
        EXPECT_FALSE(lock.Create(kName, folder)) << c.what;
        EXPECT_FALSE(lock.IsAnotherRunning()) << c.what;
        EXPECT_EQ(lock.Folder(), folder) << c.what;
        EXPECT_EQ(lock.Where(), c.lockFile ? folder + "/Velmorandix" : folder) << c.what;
        EXPECT_FALSE(lock.Problem().empty()) << c.what;
        if (*c.problem) {
            EXPECT_EQ(lock.Problem(), c.problem) << c.what;
        }
        // Nothing was followed: the link's target is untouched, or still absent.
        EXPECT_EQ(ReadAll(target), "keep") << c.what;
        EXPECT_FALSE(wxFileName::Exists(absent)) << c.what;
    }
}

// A process that takes the lock and then waits on `hold` until told to end;
// it reports 'W' (won), 'L' (another holds it) or 'E' (no lock) on `result`.
pid_t StartContender(const wxString& folder, int go, int result, int hold, const std::vector<int>& closeInChild) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (int fd : closeInChild) close(fd);
    char byte;
    while (go >= 0 && read(go, &byte, 1) > 0) {
    }
    char outcome = 'E';
    {
        SingleInstanceLock lock;
        if (lock.Create(kName, folder)) outcome = lock.IsAnotherRunning() ? 'L' : 'W';
        if (write(result, &outcome, 1) != 1) _exit(2);
        while (read(hold, &byte, 1) > 0) {
        }
    }
    _exit(0);
}

void WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

TEST(SingleInstanceLock, OfManyCopiesStartedAtOnceExactlyOneHoldsTheLock) {
    TempFolder dir;
    const int kCopies = 6;
    for (int round = 0; round < 30; ++round) {
        int go[2], result[2], hold[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(result), 0);
        ASSERT_EQ(pipe(hold), 0);
        std::vector<pid_t> copies;
        for (int i = 0; i < kCopies; ++i)
            copies.push_back(StartContender(dir.path, go[0], result[1], hold[0], {go[1], result[0], hold[1]}));
        close(go[0]);
        close(result[1]);
        close(hold[0]);
        close(go[1]);  // every copy starts now
        std::string outcomes;
        char byte;
        while (outcomes.size() < size_t(kCopies) && read(result[0], &byte, 1) == 1) outcomes += byte;
        close(hold[1]);  // every copy ends now
        close(result[0]);
        for (pid_t pid : copies) WaitFor(pid);
        ASSERT_EQ(outcomes.size(), size_t(kCopies)) << "round " << round;
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'W'), 1) << "round " << round << ": " << outcomes;
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 'L'), kCopies - 1) << "round " << round;
    }
}

TEST(SingleInstanceLock, AKilledHolderLeavesNothingThatBlocks) {
    TempFolder dir;
    int result[2], hold[2];
    ASSERT_EQ(pipe(result), 0);
    ASSERT_EQ(pipe(hold), 0);
    const pid_t holder = StartContender(dir.path, -1, result[1], hold[0], {result[0], hold[1]});
    close(result[1]);
    close(hold[0]);
    char outcome = 0;
    ASSERT_EQ(read(result[0], &outcome, 1), 1);
    ASSERT_EQ(outcome, 'W');
    {
        SingleInstanceLock lock;
        ASSERT_TRUE(lock.Create(kName, dir.path));
        EXPECT_TRUE(lock.IsAnotherRunning());
    }
    kill(holder, SIGKILL);
    WaitFor(holder);
    close(hold[1]);
    close(result[0]);
    EXPECT_EQ(ReadAll(dir.path + "/Velmorandix"), std::to_string(holder) + "\n") << "the file outlives its holder";
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.Create(kName, dir.path));
    EXPECT_FALSE(lock.IsAnotherRunning());
}

// A program the holder starts must not inherit the lock: it would keep it
// after the holder ends.
TEST(SingleInstanceLock, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    TempFolder dir;
    auto lock = std::make_unique<SingleInstanceLock>();
    ASSERT_TRUE(lock->Create(kName, dir.path));
    int input[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    char cat[] = "cat";
    char* argv[] = {cat, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, "cat", &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    lock.reset();  // the holder ends while the program it started still runs
    SingleInstanceLock next;
    ASSERT_TRUE(next.Create(kName, dir.path));
    EXPECT_FALSE(next.IsAnotherRunning());
    close(input[1]);  // cat sees the end of its input and ends
    WaitFor(child);
}

}  // namespace
