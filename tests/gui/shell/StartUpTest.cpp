/*
 * Tests of the program's start-up steps. They cover how the settings file gives the install path
 * and the data and help folders derived from it, which image handlers start-up registers, and the
 * help book and window icon it loads. They also cover the single-instance lock in the runtime
 * folder, and how the unit and chapter choosers show huge or malformed names. The ShellTest-based
 * tests rely on that fixture's TearDown to reset the shared globals. LogCapture counts toolkit log
 * messages, and WithoutImageHandlers removes handlers so a test can watch start-up register them
 * again.
 */
#include <wx/fileconf.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <climits>

#include "ScopedEnv.h"
#include "ShellFixture.h"
#include "app/core/SingleInstanceLock.h"
#include "content/UnitList.h"

namespace {

using namespace shelltest;
using contenttest::ScopedEnv;

// One settings file and the three paths expected from it. The folders are the install path with a
// fixed suffix appended, so an empty install path gives "/datafiles" and "/helpfiles".
struct PathCase {
    const char* label;
    const char* settings;  // file content, or null for no file
    const char* install;
    const char* data;
    const char* help;
};

// TearDown clears installPath and derives the folders again, so no case's values stay in the
// globals for the next test.
class InstallPathTest : public testing::TestWithParam<PathCase> {
protected:
    void TearDown() override {
        RemoveSettings();
        installPath.clear();
        DerivePaths();
    }
};

TEST_P(InstallPathTest, ReadsTheValueAndDerivesTheFolders) {
    const PathCase& c = GetParam();
    RemoveSettings();
    if (c.settings) {
        wxFile file(SettingsFilePath(), wxFile::write);
        file.Write(c.settings, strlen(c.settings));
    }
    const wxString root = "/opt/velmor";
    // Sets the variable that the environmentExpanded and braceEnvironmentExpanded cases reference,
    // for the length of the test body.
    ScopedEnv env("VELMOR_TEST_ROOT", root.utf8_str());
    installPath = ReadInstallPath();
    DerivePaths();
    EXPECT_EQ(installPath, c.install);
    EXPECT_EQ(dataFilesPath, c.data);
    EXPECT_EQ(helpFilesPath, c.help);
}

// Worked example: "InstallPath=/opt/v/" keeps its trailing slash, so appending "/datafiles" gives
// "/opt/v//datafiles". A value under [Other] is not a top-level key and reads as empty. CRLF
// endings and a missing final line feed still read "/opt/v".
const PathCase kPathCases[] = {
    {"plain", "InstallPath=/opt/v\n", "/opt/v", "/opt/v/datafiles", "/opt/v/helpfiles"},
    {"trailingSeparatorDoubles", "InstallPath=/opt/v/\n", "/opt/v/", "/opt/v//datafiles", "/opt/v//helpfiles"},
    {"environmentExpanded", "InstallPath=$VELMOR_TEST_ROOT/course\n", "/opt/velmor/course",
     "/opt/velmor/course/datafiles", "/opt/velmor/course/helpfiles"},
    {"braceEnvironmentExpanded", "InstallPath=${VELMOR_TEST_ROOT}\n", "/opt/velmor", "/opt/velmor/datafiles",
     "/opt/velmor/helpfiles"},
    {"noFile", nullptr, "", "/datafiles", "/helpfiles"},
    {"noValue", "OtherKey=/opt/v\n", "", "/datafiles", "/helpfiles"},
    {"valueInAGroupIsNotTheValue", "[Other]\nInstallPath=/opt/v\n", "", "/datafiles", "/helpfiles"},
    {"emptyKeyPassedOver", "=x\nInstallPath=/opt/v\n = y\n", "/opt/v", "/opt/v/datafiles", "/opt/v/helpfiles"},
    {"lineWithoutEqualsPassedOver", "garbage\nInstallPath=/opt/v\n", "/opt/v", "/opt/v/datafiles", "/opt/v/helpfiles"},
    {"onlyMalformedLines", "=x\n==\n\x01\xff\n", "", "/datafiles", "/helpfiles"},
    {"crlfAndNoFinalLineFeed", "# comment\r\nInstallPath=/opt/v", "/opt/v", "/opt/v/datafiles", "/opt/v/helpfiles"},
};
// Each instance is named by its label, so every label must be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(Settings, InstallPathTest, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return info.param.label; });

// Takes image handlers away for one test (the test main registers them all)
// and puts back those still missing after it.
class WithoutImageHandlers {
public:
    // Removes the registered handler of each listed kind by name, if there is one, and remembers
    // every listed kind for the destructor.
    explicit WithoutImageHandlers(std::initializer_list<wxBitmapType> types) : removed(types) {
        for (wxBitmapType type : types)
            if (wxImageHandler* handler = wxImage::FindHandler(type)) wxImage::RemoveHandler(handler->GetName());
    }
    // Only kinds that are still missing are added back, so a handler registered during the test is
    // not added a second time.
    ~WithoutImageHandlers() {
        for (wxBitmapType type : removed)
            if (!wxImage::FindHandler(type)) wxImage::AddHandler(Make(type));
    }

private:
    // Any kind other than the four named cases gets an ICO handler, which is the one kind the icon
    // test removes besides those four.
    static wxImageHandler* Make(wxBitmapType type) {
        switch (type) {
            case wxBITMAP_TYPE_XPM:
                return new wxXPMHandler;
            case wxBITMAP_TYPE_PNG:
                return new wxPNGHandler;
            case wxBITMAP_TYPE_JPEG:
                return new wxJPEGHandler;
            case wxBITMAP_TYPE_GIF:
                return new wxGIFHandler;
            default:
                return new wxICOHandler;
        }
    }
    std::vector<wxBitmapType> removed;
};

// The kinds of the last `count` handlers registered, in order.
std::vector<wxBitmapType> LastHandlers(size_t count) {
    std::vector<wxBitmapType> types;
    for (wxObject* object : wxImage::GetHandlers()) types.push_back(static_cast<wxImageHandler*>(object)->GetType());
    // When fewer than count handlers exist, all of them are returned. With six registered and
    // count 4, for example, the result is the fifth through ninth... rather, the last four, in
    // registration order.
    return count < types.size() ? std::vector<wxBitmapType>(types.end() - long(count), types.end()) : types;
}

TEST_F(ShellTest, StartUpRegistersItsFourImageHandlersInOrder) {
    // All four are removed first, so the check below sees start-up register them itself rather
    // than finding the ones the test main registered.
    WithoutImageHandlers none({wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF});
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    startup::PrepareProgram();
    EXPECT_EQ(LastHandlers(4),
              (std::vector<wxBitmapType>{wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF}));
    // Starting again (as the tests do) adds none twice.
    startup::PrepareProgram();
    // Counts the PNG handlers after the second PrepareProgram call. A count of exactly one means
    // the second call added none.
    size_t pngs = 0;
    for (wxObject* object : wxImage::GetHandlers())
        pngs += static_cast<wxImageHandler*>(object)->GetType() == wxBITMAP_TYPE_PNG;
    EXPECT_EQ(pngs, 1u);
}

TEST_F(ShellTest, TheHelpControllerHoldsTheInstallationsBook) {
    Start();
    ASSERT_NE(m_helpController, nullptr);
    // The only book record must be the one that Start wrote under the temporary installation's
    // helpfiles folder.
    const wxHtmlBookRecArray& books = m_helpController->GetHelpData()->GetBookRecArray();
    ASSERT_EQ(books.size(), 1u) << "the book was not added";
    EXPECT_EQ(books[0].GetTitle(), "Velmorandix Help");
    EXPECT_TRUE(books[0].GetBookFile().EndsWith("/helpfiles/VelmorandixHelp.hhp")) << books[0].GetBookFile();
    EXPECT_TRUE(books[0].GetBookFile().Contains(wxFileName(install.Path()).GetFullName()))
        << "the book is the installation's";
}

TEST_F(ShellTest, TheWindowIconLoadsFromTheInstallation) {
    {
        // A 16 by 16 blue image is saved as the icon file in its own scope. This happens before
        // the ICO handler is removed, because saving in ICO format needs that handler.
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 0, 0, 255);
        ASSERT_TRUE(image.SaveFile(install.Path() + "/Velmorandix.ico", wxBITMAP_TYPE_ICO));
    }
    // The handler is removed after the save, so Start runs without the ICO handler that the test
    // main registered.
    WithoutImageHandlers none({wxBITMAP_TYPE_ICO});
    Start();
    ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u) << "no icon set";
    const wxIcon icon = frame->GetIcons().GetIconByIndex(0);
    EXPECT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 16);
}

// Collects what is logged while it lives.
class LogCapture : public wxLog {
public:
    // Becomes the active log target and keeps the previous one, which the destructor restores.
    // Nested captures must therefore end in the reverse order of their creation.
    LogCapture() { previous = wxLog::SetActiveTarget(this); }
    ~LogCapture() override { wxLog::SetActiveTarget(previous); }
    std::vector<std::pair<wxLogLevel, wxString>> lines;

protected:
    // Each message is stored with its level instead of being shown, so tests can count messages
    // and check their level.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override { lines.emplace_back(level, text); }

private:
    wxLog* previous = nullptr;
};

// Writes the text byte for byte, unlike WriteSettings, which adds the key and a line feed.
void WriteSettingsText(const std::string& text) {
    wxFile file(SettingsFilePath(), wxFile::write);
    file.Write(text.data(), text.size());
}

// Well-formed settings read exactly as the toolkit's own settings class reads
// them, quotes, escapes, blanks, comments and environment references included.
TEST(InstallSettingsTest, WellFormedFilesReadAsTheToolkitReadsThem) {
    const wxString root = "/opt/velmor";
    ScopedEnv env("VELMOR_TEST_ROOT", root.utf8_str());
    const std::string files[] = {
        "InstallPath=/opt/v\n",
        "  InstallPath  =   /opt/v\n",
        "InstallPath=/opt/v  \n",
        "InstallPath=\"/opt/with space\"\n",
        "InstallPath=/opt/a\\\\b\n",
        "InstallPath=\"/opt/q\\\"uote\"\n",
        "; comment\n# comment\n\nInstallPath=$VELMOR_TEST_ROOT/x\n[Group]\nInstallPath=/elsewhere\n",
        "Other=1\nInstallPath=${VELMOR_TEST_ROOT}\n",
        "InstallPath=/opt/\xe0\xb8\x81\n",
        "InstallPath=\n",
    };
    for (const std::string& text : files) {
        RemoveSettings();
        WriteSettingsText(text);
        // The expected value comes from wxFileConfig reading the same file with environment
        // expansion on. ReadInstallPath must therefore match the toolkit on quotes, escapes,
        // trailing blanks, comments and groups.
        wxFileConfig config(wxEmptyString, wxEmptyString, SettingsFilePath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        config.SetExpandEnvVars(true);
        wxString expected;
        ASSERT_TRUE(config.Read("InstallPath", &expected)) << text;
        LogCapture log;
        EXPECT_EQ(ReadInstallPath(), expected) << text;
        // The empty value is left out of the log check; only non-empty values must read without
        // any message.
        if (!expected.empty()) {
            EXPECT_TRUE(log.lines.empty()) << text;
        }
    }
    RemoveSettings();
}

// A missing file or value, or one longer than a path can be: one message in
// the toolkit's log naming the settings file and the key to set.
TEST(InstallSettingsTest, AMissingOrUnusableValueIsReportedNamingTheFileAndTheKey) {
    // tooLong carries a value of PATH_MAX+1 bytes, a slash plus PATH_MAX letters. longest is
    // PATH_MAX-1 bytes and must read back whole.
    const std::string tooLong = "InstallPath=/" + std::string(PATH_MAX, 'a') + "\n";
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'a');
    struct Case {
        const char* what;
        const std::string* text;  // null for no file
        std::string value;
    };
    const std::string none = "Other=/opt/v\n";
    const std::string longestLine = "InstallPath=" + longest + "\n";
    // Once expanded, this value is the longest path plus the 11 bytes of "/opt/velmor", which puts
    // it past the limit.
    const std::string expandedTooLong = "InstallPath=" + longest + "$VELMOR_TEST_ROOT\n";
    const wxString root = "/opt/velmor";
    ScopedEnv env("VELMOR_TEST_ROOT", root.utf8_str());
    const Case cases[] = {
        {"no file", nullptr, ""},
        {"no value", &none, ""},
        {"a value of PATH_MAX bytes", &tooLong, ""},
        {"a value that grows too long when expanded", &expandedTooLong, ""},
        {"the longest path", &longestLine, longest},
    };
    for (const Case& c : cases) {
        RemoveSettings();
        if (c.text) WriteSettingsText(*c.text);
        LogCapture log;
        EXPECT_EQ(ReadInstallPath(), wxString(c.value)) << c.what;
        if (!c.value.empty()) {
            EXPECT_TRUE(log.lines.empty()) << c.what;
            continue;
        }
        // Every failing case must log exactly one error. Its text must contain the settings file
        // path and "Set InstallPath".
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.lines[0].first, wxLOG_Error) << c.what;
        EXPECT_NE(log.lines[0].second.find(SettingsFilePath()), wxString::npos) << log.lines[0].second;
        EXPECT_NE(log.lines[0].second.find("Set InstallPath"), wxString::npos) << log.lines[0].second;
    }
    RemoveSettings();
}

// A line of 48 KB, far longer than a path, is passed over as it streams by,
// not held or parsed whole; it still ends inside the part of the settings
// that is read.
TEST(InstallSettingsTest, AHugeLineIsTreatedAsAMissingValue) {
    RemoveSettings();
    {
        wxFile file(SettingsFilePath(), wxFile::write);
        // The value starts on the first line and runs 48 blocks of 1024 bytes, that is 49152
        // letters after the slash, before its line feed. The next line, "=x", has an empty key.
        file.Write("InstallPath=/", 13);
        const std::string block(1 << 10, 'a');
        for (int i = 0; i < 48; ++i) file.Write(block.data(), block.size());
        file.Write("\n=x\n", 4);
    }
    LogCapture log;
    EXPECT_EQ(ReadInstallPath(), "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("Can't read value of 'InstallPath' from"), wxString::npos);
    // A later good line still counts.
    {
        // The good line is appended after the huge line and the empty-key line, so reading must
        // move past the whole huge line rather than stop there.
        wxFile file(SettingsFilePath(), wxFile::write_append);
        file.Write("InstallPath=/opt/v\n", 19);
    }
    EXPECT_EQ(ReadInstallPath(), "/opt/v");
    RemoveSettings();
}

// Without a value in the settings, the installation that ships with the
// program: share/velmorandix beside its bin/ folder.
TEST(InstallSettingsTest, WithoutAValueTheInstallationBesideTheProgramIsTaken) {
    guitest::TempDir prefix;
    // The program path used below is an empty file at bin/velmorandix under the temporary prefix.
    const wxString program = prefix.Write("bin/velmorandix", "");
    RemoveSettings();
    {
        LogCapture log;
        // Before share/velmorandix exists, neither lookup finds an installation, and exactly one
        // message is logged.
        EXPECT_EQ(BundledInstallPath(program), "");
        EXPECT_EQ(ReadInstallPath(program), "") << "no installation beside the program";
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Once a unit file exists under share/velmorandix/datafiles, the bundled path is found.
    prefix.Write("share/velmorandix/datafiles/Unit01.lzq", "");
    const wxString bundled = prefix.Path() + "/share/velmorandix";
    EXPECT_EQ(BundledInstallPath(program), bundled);
    // No file, a file without the key, and a file holding only an empty-key line all fall back to
    // the bundled path without logging anything.
    for (const char* text : {static_cast<const char*>(nullptr), "Other=1\n", "=x\n"}) {
        RemoveSettings();
        if (text) WriteSettingsText(text);
        LogCapture log;
        EXPECT_EQ(ReadInstallPath(program), bundled) << (text ? text : "no file");
        EXPECT_TRUE(log.lines.empty()) << "nothing failed";
    }
    WriteSettings("/opt/v");
    EXPECT_EQ(ReadInstallPath(program), "/opt/v") << "the settings come first";
    RemoveSettings();
    // Without an argument, ReadInstallPath gives the same result as it does with the running
    // executable's path.
    EXPECT_EQ(ReadInstallPath(), ReadInstallPath(wxStandardPaths::Get().GetExecutablePath()));
}

// The program's own start-up step with the lock: a copy that holds it keeps
// this one out, silently; an unusable folder gives one message and the start
// goes on.
TEST(SingleInstanceStartTest, AnotherHolderEndsTheStartSilently) {
    guitest::TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().utf8_str());
    // A lock held here on the same name in the same runtime folder makes ClaimSingleInstance
    // return false without logging anything.
    SingleInstanceLock other;
    ASSERT_TRUE(other.Create("Velmorandix", runtime.Path()));
    LogCapture log;
    EXPECT_FALSE(startup::ClaimSingleInstance());
    EXPECT_TRUE(log.lines.empty());
    startup::ReleaseProgram();
}

TEST(SingleInstanceStartTest, ALockInTheRuntimeFolderIsHeldUntilRelease) {
    guitest::TempDir runtime;
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().utf8_str());
    ASSERT_TRUE(startup::ClaimSingleInstance());
    // A successful claim leaves m_checker set. ReleaseProgram clears it and frees the lock, so a
    // later holder finds no other copy running.
    ASSERT_NE(m_checker, nullptr);
    {
        SingleInstanceLock other;
        ASSERT_TRUE(other.Create("Velmorandix", runtime.Path()));
        EXPECT_TRUE(other.IsAnotherRunning());
    }
    startup::ReleaseProgram();
    EXPECT_EQ(m_checker, nullptr);
    SingleInstanceLock after;
    ASSERT_TRUE(after.Create("Velmorandix", runtime.Path()));
    EXPECT_FALSE(after.IsAnotherRunning());
}

TEST(SingleInstanceStartTest, AnUnusableFolderGivesOneMessageNamingItAndTheStartGoesOn) {
    guitest::TempDir dir;
    // A regular file at the XDG_RUNTIME_DIR path makes the lock folder unusable. The claim still
    // succeeds and logs one warning that quotes the path.
    const wxString notAFolder = dir.Write("runtime", "a file where the folder should be");
    ScopedEnv env("XDG_RUNTIME_DIR", notAFolder.utf8_str());
    LogCapture log;
    EXPECT_TRUE(startup::ClaimSingleInstance());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, wxLOG_Warning);
    EXPECT_NE(log.lines[0].second.find("'" + notAFolder + "'"), wxString::npos) << log.lines[0].second;
    EXPECT_NE(log.lines[0].second.find("not a folder"), wxString::npos) << log.lines[0].second;
    startup::ReleaseProgram();
}

TEST_F(ShellTest, StartUpSetsVersionFlagsAndHelpBook) {
    // Both flags are set to true first, so the test can see start-up reset them to false.
    chapterWorkDialogEnabled = true;
    chapterWorkDialogClosing = true;
    Start();
    EXPECT_EQ(programVersion, "1.0");
    EXPECT_EQ(installPath, install.Path());
    EXPECT_EQ(dataFilesPath, install.Path() + "/datafiles");
    EXPECT_FALSE(chapterWorkDialogEnabled);
    EXPECT_FALSE(chapterWorkDialogClosing);
    ASSERT_NE(m_helpController, nullptr);
    EXPECT_TRUE(wxImage::FindHandler(wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(wxImage::FindHandler(wxBITMAP_TYPE_JPEG));
    EXPECT_TRUE(wxImage::FindHandler(wxBITMAP_TYPE_GIF));
    EXPECT_TRUE(wxImage::FindHandler(wxBITMAP_TYPE_XPM));
}

// A unit whose names run to megabytes: the choosers show their first 256
// characters.
TEST_F(ShellTest, HugeNamesAreCutInTheChoosers) {
    // The unit name is 4194304 characters and the chapter name is 1048576. Each chooser entry
    // keeps only 256 of them after its prefix.
    WriteUnit("Unit01.lzq", 1, wxString('u', 4 << 20), {{1, wxString('c', 1 << 20), 1}});
    Start();
    // Entry 0 is the prompt, so a single unit gives a count of 2.
    ASSERT_EQ(units->GetCount(), 2u);
    EXPECT_EQ(units->GetString(1), "Unit 01 -- " + wxString('u', 256));
    Choose(units, 1);
    ASSERT_EQ(chapters->GetCount(), 2u);
    EXPECT_EQ(chapters->GetString(1), "Chapter: 01 -- " + wxString('c', 256));
}

// Bytes that are not strict UTF-8 in a unit's names read as empty names: no
// toolkit assert for a code point above U+10FFFF, no Pango warning for a
// surrogate, no blank-looking entry made of an invalid character.
TEST_F(ShellTest, NamesInBrokenUtf8ShowAsEmptyNames) {
    // Builds the unit file by hand. Each string is a four-byte little-endian length followed by
    // its bytes, so "1\n" becomes 02 00 00 00 then the two characters.
    auto string = [](const std::string& text) {
        const uint32_t n = uint32_t(text.size());
        return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)} + text;
    };
    // Each element is a "[ELEMENT_BEGIN] name" string followed by its value string, and each of
    // the two ends in a line feed.
    auto pair = [&](const std::string& name, const std::string& value) {
        return string("[ELEMENT_BEGIN] " + name + "\n") + string(value + "\n");
    };
    const std::string bytes = pair("UNIT_NUMBER", "1") + pair("UNIT_NAME", "Unit \xf4\x90\x80\x80") +
                              pair("CHAPTER_NUMBER", "1") + pair("CHAPTER_NAME", "Chapter \xed\xa0\x80") +
                              pair("CHAPTER_NUMBER", "2") + pair("CHAPTER_NAME", "Two \xe0\x80\xaf");
    wxFileName::Mkdir(DataFolder(), 0700, wxPATH_MKDIR_FULL);
    wxFile file(DataFolder() + "/Unit01.lzq", wxFile::write);
    file.Write(bytes.data(), bytes.size());
    file.Close();
    Start();
    ASSERT_EQ(units->GetCount(), 2u);
    // The malformed name reads as empty, so the entry holds only its numbered prefix.
    EXPECT_EQ(units->GetString(1), "Unit 01 -- ");
    Choose(units, 1);
    EXPECT_EQ(Entries(chapters),
              (std::vector<wxString>{"--- Select A Chapter ---", "Chapter: 01 -- ", "Chapter: 02 -- "}));
}

TEST_F(ShellTest, MainWindowIsTheFixedSizeFrame) {
    Start();
    EXPECT_EQ(frame->GetId(), 10000);
    EXPECT_EQ(frame->GetTitle(), "Velmorandix");
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_TRUE(frame->IsShown());
    const long style = frame->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxCAPTION);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMINIMIZE_BOX);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_EQ(frame->GetSize(), wxSize(800, 600));
}

TEST_F(ShellTest, MissingSettingsValueStillOpensTheMainWindow) {
    WriteUnit("Unit01.lzq", 1, "Greetings", {{1, "Hello", 1}});
    WriteHelpBook(install.Path() + "/helpfiles");
    // With no settings file the install path is empty, so the folders become "/datafiles" and
    // "/helpfiles". The unit chooser then holds only its prompt, and currUL stays null.
    RemoveSettings();
    startup::PrepareProgram();
    frame = startup::OpenMainFrame();
    guitest::Pump();
    EXPECT_EQ(installPath, "");
    EXPECT_EQ(dataFilesPath, "/datafiles");
    EXPECT_EQ(helpFilesPath, "/helpfiles");
    // frame is a weak reference, so this also checks that the window was not destroyed during
    // start-up.
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(Entries(frame->GetUnitChooser()), std::vector<wxString>{"--- Select A Unit ---"});
    EXPECT_EQ(currUL, nullptr);
}

}  // namespace

namespace {

using namespace shelltest;

// The sample installation compiled in the build tree.
class StagedInstallationTest : public ShellTest {
protected:
    // Points the settings at the staged root in the build tree, then starts the program the way
    // Start does. It writes no help book and fetches only the unit chooser.
    void StartStaged() {
        WriteSettings(guitest::StageRoot());
        startup::PrepareProgram();
        frame = startup::OpenMainFrame();
        guitest::Pump();
        units = frame->GetUnitChooser();
    }
};

TEST_F(StagedInstallationTest, UnitsInScanOrderAndTheIcon) {
    // The test is skipped rather than failed when the build produced no staged data files.
    if (!wxDirExists(guitest::StageDataFiles())) GTEST_SKIP() << "no staged installation";
    StartStaged();
    std::vector<wxString> files;
    // Unit entries start at 1 after the prompt. Each one carries a unitListEntry as client data,
    // and the test checks that entry's file name and label.
    for (unsigned i = 1; i < units->GetCount(); ++i) {
        auto* unit = static_cast<unitListEntry*>(units->GetClientData(i));
        ASSERT_NE(unit, nullptr);
        files.push_back(wxFileName(unit->filePath).GetFullName());
        EXPECT_EQ(units->GetString(i), wxString::Format("Unit %02li -- %s", unit->number, unit->name));
    }
    std::vector<wxString> expected;
    // Expected order: every existing UnitNN.lzq for NN from 01 to 99, followed by every existing
    // UnitCNN.lzq. The chooser must list its entries in this same order.
    for (const char* family : {"Unit%02d.lzq", "UnitC%02d.lzq"})
        for (int i = 1; i <= 99; ++i)
            if (wxFileExists(guitest::StageDataFiles() + "/" + wxString::Format(family, i)))
                expected.push_back(wxString::Format(family, i));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(files, expected);
    // The icon is checked only when the staged installation has an icon file.
    if (wxFileExists(guitest::StageRoot() + "/Velmorandix.ico")) {
        ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u);
        EXPECT_TRUE(frame->GetIcons().GetIconByIndex(0).IsOk());
    }
}

}  // namespace
