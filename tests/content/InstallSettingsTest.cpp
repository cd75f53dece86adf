// The settings reader without a display: a value that holds a NUL byte, or
// one that is empty or blank, is treated as missing, never read cut short;
// anything at the settings path but a regular file is unreadable, and never
// waited on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <string>
#include <utility>
#include <vector>

#include "CapturedLog.h"
#include "FifoWriter.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "app/core/InstallSettings.h"
#include "content/RegularFile.h"

namespace {

using Captured = contenttest::CapturedLog;
using contenttest::FifoWriter;
using contenttest::ScopedEnv;
using contenttest::TempFolder;
using namespace std::string_literals;

class InstallSettingsFile : public testing::Test {
protected:
    void SetUp() override {
        hadConfig = wxGetEnv("XDG_CONFIG_HOME", &oldConfig);
        wxSetEnv("XDG_CONFIG_HOME", dir.path);
    }
    void TearDown() override {
        if (hadConfig)
            wxSetEnv("XDG_CONFIG_HOME", oldConfig);
        else
            wxUnsetEnv("XDG_CONFIG_HOME");
    }
    // A program with no installation beside it, so only the settings count.
    wxString Program() const { return dir.path + "/bin/velmorandix"; }
    // The installation beside Program(), which a missing value falls back to.
    wxString Bundled() const { return dir.path + "/share/velmorandix"; }
    wxString Settings() const { return dir.path + "/Velmorandix.conf"; }

    // What a start with the settings as they stand meets: without an
    // installation beside the program, "" and one message naming the file
    // as `message` words it; with one, that installation and no message.
    void ExpectMissing(const char* what, const char* message) {
        {
            Captured log;
            EXPECT_EQ(ReadInstallPath(Program()), "") << what;
            ASSERT_EQ(log.lines.size(), 1u) << what;
            EXPECT_NE(log.lines[0].find(message), wxString::npos) << what << ": " << log.lines[0];
            EXPECT_NE(log.lines[0].find(Settings()), wxString::npos) << what << ": " << log.lines[0];
        }
        dir.Folder("share");
        dir.Folder("share/velmorandix");
        {
            Captured log;
            EXPECT_EQ(ReadInstallPath(Program()), Bundled()) << what;
            EXPECT_TRUE(log.lines.empty()) << what;
        }
        wxFileName::Rmdir(dir.path + "/share", wxPATH_RMDIR_RECURSIVE);
    }

    TempFolder dir;
    bool hadConfig = false;
    wxString oldConfig;
};

TEST_F(InstallSettingsFile, AValueWithANulByteIsMissing) {
    const struct {
        const char* what;
        std::string line;
        const char* value;  // "" when missing
    } cases[] = {
        {"plain value", "InstallPath=/good\n"s, "/good"},
        {"NUL inside the path", "InstallPath=/go\0od\n"s, ""},
        {"NUL at the end", "InstallPath=/good\0\n"s, ""},
        {"NUL inside quotes", "InstallPath=\"/go\0od\"\n"s, ""},
        {"NUL in another key's line", "Other=a\0b\nInstallPath=/good\n"s, "/good"},
    };
    for (const auto& c : cases) {
        dir.File("Velmorandix.conf", c.line);
        ASSERT_EQ(SettingsFilePath(), dir.path + "/Velmorandix.conf");
        Captured log;
        EXPECT_EQ(ReadInstallPath(Program()), wxString(c.value)) << c.what;
        if (*c.value) {
            EXPECT_TRUE(log.lines.empty()) << c.what;
            continue;
        }
        // The message of a missing value, naming the file.
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("Can't read value of 'InstallPath' from"), wxString::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(SettingsFilePath()), wxString::npos) << log.lines[0];
    }
}

// A later line with a good value still counts after one with a NUL.
TEST_F(InstallSettingsFile, ALaterGoodLineStillCounts) {
    dir.File("Velmorandix.conf", "InstallPath=/go\0od\nInstallPath=/opt/v\n"s);
    Captured log;
    EXPECT_EQ(ReadInstallPath(Program()), "/opt/v");
    EXPECT_TRUE(log.lines.empty());
}

// A learner who clears the value means no folder: an empty or blank value
// is a missing one, with the same fallback and the same message.
TEST_F(InstallSettingsFile, AnEmptyOrBlankValueIsMissing) {
    wxSetEnv("VELMOR_TEST_EMPTY", "");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", "InstallPath=\n"},
        {"empty, last line without line feed", "InstallPath="},
        {"blanks", "InstallPath=   \n"},
        {"a tab", "InstallPath=\t\n"},
        {"blanks before the equals sign too", "InstallPath  =  \r\n"},
        {"empty quotes", "InstallPath=\"\"\n"},
        {"quoted blanks", "InstallPath=\"  \"\n"},
        {"an empty variable", "InstallPath=${VELMOR_TEST_EMPTY}\n"},
        {"emptied by a later line", "InstallPath=/opt/v\nInstallPath=\n"},
    };
    for (const auto& c : cases) {
        dir.File("Velmorandix.conf", c.text);
        ExpectMissing(c.what, "Can't read value of 'InstallPath' from");
    }
    wxUnsetEnv("VELMOR_TEST_EMPTY");
    // A value that only starts with a blank is still a folder.
    dir.File("Velmorandix.conf", "InstallPath=\" /opt/v\"\n");
    EXPECT_EQ(ReadInstallPath(Program()), " /opt/v");
}

// Only the first bytes of the settings, up to their bound, are read, however
// large the file: a line that ends within them counts, one that starts past
// them or that the bound cuts does not. The rest of the file is zeros, never
// written.
TEST_F(InstallSettingsFile, NothingPastTheBoundIsRead) {
    const size_t bound = size_t(kSettingsBound.bytes);
    const std::string line = "InstallPath=/opt/v\n";
    const struct {
        const char* what;
        size_t at;  // where the line starts
        const char* value;
    } cases[] = {
        {"the first line", 0, "/opt/v"},
        {"ending at the bound", bound - line.size(), "/opt/v"},
        {"cut by the bound inside the value", bound - 15,
         ""},  // "InstallPath=/op" lies within   {"starting at the bound", bound, ""},
        {"far past the bound", 3 * bound, ""},
    };
    for (const auto& c : cases) {
        const int fd = ::open(Settings().fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, off_t(64 * bound)), 0);
        if (c.at > 0) {
            ASSERT_EQ(::pwrite(fd, "\n", 1, off_t(c.at - 1)), 1);  // ends the zeros' line
        }
        ASSERT_EQ(::pwrite(fd, line.data(), line.size(), off_t(c.at)), ssize_t(line.size()));
        ::close(fd);
        Captured log;
        EXPECT_EQ(ReadInstallPath(Program()), wxString(c.value)) << c.what;
    }
}

// A folder, a device or a FIFO at the settings path is an unreadable settings
// file: never opened for reading, never waited on. The FIFO has a writer
// ready, so a reader that opened it would read a value from it.
TEST_F(InstallSettingsFile, WhatIsNotARegularFileIsUnreadable) {
    const std::string path = Settings().utf8_string();
    {
        dir.Folder("Velmorandix.conf");
        ExpectMissing("a folder", "Can't read value of 'InstallPath' from");
        wxFileName::Rmdir(Settings());
    }
    {
        ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0);
        ExpectMissing("a device", "Can't read value of 'InstallPath' from");
        ::unlink(path.c_str());
    }
    {
        FifoWriter fifo(path, "InstallPath=/from/the/fifo\n");
        ASSERT_TRUE(fifo.Made());
        ExpectMissing("a FIFO", "Can't read value of 'InstallPath' from");
    }
    // Nothing at all is the missing file, told as such.
    ExpectMissing("no file", "settings file '");
}

// XDG folders that are not absolute count as unset, so the settings file and
// the lock are the same whatever the working directory: two starts from two
// folders meet one lock.
TEST(XdgFolders, OnlyAnAbsoluteFolderCounts) {
    TempFolder home;
    const wxString h = home.path;
    ScopedEnv homeVar("HOME", h.utf8_str());
    struct Case {
        const char* config;
        const char* runtime;
        const char* cache;
        wxString settings, lock;
    };
    const Case cases[] = {
        {"/etc/xdg-config", "/run/user/7", "/c", "/etc/xdg-config/Velmorandix.conf", "/run/user/7"},
        {"/some/config", nullptr, "/some/cache", "/some/config/Velmorandix.conf", "/some/cache"},
        {nullptr, nullptr, nullptr, h + "/.config/Velmorandix.conf", h + "/.cache"},
        {"", "", "", h + "/.config/Velmorandix.conf", h + "/.cache"},
        {"config", "run", "/c", h + "/.config/Velmorandix.conf", "/c"},
        {"./config", "../run", "cache", h + "/.config/Velmorandix.conf", h + "/.cache"},
        {"~/config", "~/run", nullptr, h + "/.config/Velmorandix.conf", h + "/.cache"},
    };
    const wxString start = wxGetCwd();
    for (const Case& c : cases) {
        ScopedEnv config("XDG_CONFIG_HOME", c.config), runtime("XDG_RUNTIME_DIR", c.runtime),
            cache("XDG_CACHE_HOME", c.cache);
        const char* what = c.config ? c.config : "(unset)";
        for (const wxString& folder : {start, h}) {
            ASSERT_TRUE(wxSetWorkingDirectory(folder));
            EXPECT_EQ(SettingsFilePath(), c.settings) << what << " from " << folder;
            EXPECT_EQ(LockFolder(), c.lock) << what << " from " << folder;
        }
    }
    wxSetWorkingDirectory(start);
}

}  // namespace
