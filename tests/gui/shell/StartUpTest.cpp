#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "ShellFixture.h"
#include "content/UnitList.h"

namespace {

using namespace shelltest;

// Sets an environment variable for one test and restores it after.
class EnvOverride {
public:
    EnvOverride(const wxString& name, const wxString* value) : name(name) {
        had = wxGetEnv(name, &old);
        if (value)
            wxSetEnv(name, *value);
        else
            wxUnsetEnv(name);
    }
    ~EnvOverride() {
        if (had)
            wxSetEnv(name, old);
        else
            wxUnsetEnv(name);
    }

private:
    wxString name, old;
    bool had = false;
};

TEST(SettingsFileTest, FollowsXdgConfigHomeElseTheHomeConfigFolder) {
    const wxString config = "/some/config";
    const wxString empty;
    {
        EnvOverride env("XDG_CONFIG_HOME", &config);
        EXPECT_EQ(SettingsFilePath(), "/some/config/Velmorandix.conf");
    }
    for (const wxString* value : {static_cast<const wxString*>(nullptr), &empty}) {
        EnvOverride env("XDG_CONFIG_HOME", value);
        EXPECT_EQ(SettingsFilePath(), wxGetHomeDir() + "/.config/Velmorandix.conf");
    }
}

TEST(LockFolderTest, RuntimeFolderElseTheCacheFolder) {
    const wxString runtime = "/run/user/test";
    {
        EnvOverride env("XDG_RUNTIME_DIR", &runtime);
        EXPECT_EQ(LockFolder(), runtime);
    }
    const wxString cache = "/some/cache";
    EnvOverride noRuntime("XDG_RUNTIME_DIR", nullptr);
    EnvOverride env("XDG_CACHE_HOME", &cache);
    EXPECT_EQ(LockFolder(), cache);
}

struct PathCase {
    const char* label;
    const char* settings;  // file content, or null for no file
    const char* install;
    const char* data;
    const char* help;
};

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
    EnvOverride env("VELMOR_TEST_ROOT", &root);
    installPath = ReadInstallPath();
    DerivePaths();
    EXPECT_EQ(installPath, c.install);
    EXPECT_EQ(dataFilesPath, c.data);
    EXPECT_EQ(helpFilesPath, c.help);
}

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
};
INSTANTIATE_TEST_SUITE_P(Settings, InstallPathTest, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return info.param.label; });

// Takes image handlers away for one test (the test main registers them all)
// and puts back those still missing after it.
class WithoutImageHandlers {
public:
    explicit WithoutImageHandlers(std::initializer_list<wxBitmapType> types) : removed(types) {
        for (wxBitmapType type : types)
            if (wxImageHandler* handler = wxImage::FindHandler(type)) wxImage::RemoveHandler(handler->GetName());
    }
    ~WithoutImageHandlers() {
        for (wxBitmapType type : removed)
            if (!wxImage::FindHandler(type)) wxImage::AddHandler(Make(type));
    }

private:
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
    return count < types.size() ? std::vector<wxBitmapType>(types.end() - long(count), types.end()) : types;
}

TEST_F(ShellTest, StartUpRegistersItsFourImageHandlersInOrder) {
    WithoutImageHandlers none({wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF});
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    startup::PrepareProgram();
    EXPECT_EQ(LastHandlers(4),
              (std::vector<wxBitmapType>{wxBITMAP_TYPE_XPM, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF}));
    // Starting again (as the tests do) adds none twice.
    startup::PrepareProgram();
    size_t pngs = 0;
    for (wxObject* object : wxImage::GetHandlers())
        pngs += static_cast<wxImageHandler*>(object)->GetType() == wxBITMAP_TYPE_PNG;
    EXPECT_EQ(pngs, 1u);
}

TEST_F(ShellTest, TheHelpControllerHoldsTheInstallationsBook) {
    Start();
    ASSERT_NE(m_helpController, nullptr);
    const wxHtmlBookRecArray& books = m_helpController->GetHelpData()->GetBookRecArray();
    ASSERT_EQ(books.size(), 1u) << "the book was not added";
    EXPECT_EQ(books[0].GetTitle(), "Velmorandix Help");
    EXPECT_TRUE(books[0].GetBookFile().EndsWith("/helpfiles/VelmorandixHelp.hhp")) << books[0].GetBookFile();
    EXPECT_TRUE(books[0].GetBookFile().Contains(wxFileName(install.Path()).GetFullName()))
        << "the book is the installation's";
}

TEST_F(ShellTest, TheWindowIconLoadsFromTheInstallation) {
    {
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 0, 0, 255);
        ASSERT_TRUE(image.SaveFile(install.Path() + "/Velmorandix.ico", wxBITMAP_TYPE_ICO));
    }
    WithoutImageHandlers none({wxBITMAP_TYPE_ICO});
    Start();
    ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u) << "no icon set";
    const wxIcon icon = frame->GetIcons().GetIconByIndex(0);
    EXPECT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 16);
}

TEST_F(ShellTest, StartUpSetsVersionFlagsAndHelpBook) {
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
    RemoveSettings();
    startup::PrepareProgram();
    frame = startup::OpenMainFrame();
    guitest::Pump();
    EXPECT_EQ(installPath, "");
    EXPECT_EQ(dataFilesPath, "/datafiles");
    EXPECT_EQ(helpFilesPath, "/helpfiles");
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
    void StartStaged() {
        WriteSettings(guitest::StageRoot());
        startup::PrepareProgram();
        frame = startup::OpenMainFrame();
        guitest::Pump();
        units = frame->GetUnitChooser();
    }
};

TEST_F(StagedInstallationTest, UnitsInScanOrderAndTheIcon) {
    if (!wxDirExists(guitest::StageDataFiles())) GTEST_SKIP() << "no staged installation";
    StartStaged();
    std::vector<wxString> files;
    for (unsigned i = 1; i < units->GetCount(); ++i) {
        auto* unit = static_cast<unitListEntry*>(units->GetClientData(i));
        ASSERT_NE(unit, nullptr);
        files.push_back(wxFileName(unit->filePath).GetFullName());
        EXPECT_EQ(units->GetString(i), wxString::Format("Unit %02li -- %s", unit->number, unit->name));
    }
    std::vector<wxString> expected;
    for (const char* family : {"Unit%02d.lzq", "UnitC%02d.lzq"})
        for (int i = 1; i <= 99; ++i)
            if (wxFileExists(guitest::StageDataFiles() + "/" + wxString::Format(family, i)))
                expected.push_back(wxString::Format(family, i));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(files, expected);
    if (wxFileExists(guitest::StageRoot() + "/Velmorandix.ico")) {
        ASSERT_EQ(frame->GetIcons().GetIconCount(), 1u);
        EXPECT_TRUE(frame->GetIcons().GetIconByIndex(0).IsOk());
    }
}

}  // namespace
