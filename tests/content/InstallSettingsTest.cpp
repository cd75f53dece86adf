// The settings reader without a display: a value that holds a NUL byte is
// treated as missing, never read cut short.
#include <gtest/gtest.h>

#include <wx/log.h>
#include <wx/utils.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "app/core/InstallSettings.h"

namespace {

using contenttest::TempFolder;
using namespace std::string_literals;

// Collects what the reader logs, instead of printing it.
class Captured : public wxLog {
public:
    Captured() : previous(wxLog::SetActiveTarget(this)) {}
    ~Captured() override { wxLog::SetActiveTarget(previous); }
    std::vector<wxString> lines;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { lines.push_back(text); }

private:
    wxLog* previous;
};

class InstallSettingsNul : public testing::Test {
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

    TempFolder dir;
    bool hadConfig = false;
    wxString oldConfig;
};

TEST_F(InstallSettingsNul, AValueWithANulByteIsMissing) {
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
TEST_F(InstallSettingsNul, ALaterGoodLineStillCounts) {
    dir.File("Velmorandix.conf", "InstallPath=/go\0od\nInstallPath=/opt/v\n"s);
    Captured log;
    EXPECT_EQ(ReadInstallPath(Program()), "/opt/v");
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
