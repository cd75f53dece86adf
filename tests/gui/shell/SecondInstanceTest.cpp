#include <wx/process.h>
#include <wx/utils.h>

#include "ShellFixture.h"

namespace {

using namespace shelltest;

// The real program, started as the learner starts it, in a home of its own.
class SecondInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        const wxString h = home.Path();
        for (const char* sub : {"/config", "/cache", "/data", "/runtime"}) wxFileName::Mkdir(h + sub, 0700);
        env.cwd = h;
        wxGetEnvMap(&env.env);
        env.env["HOME"] = h;
        env.env["XDG_CONFIG_HOME"] = h + "/config";
        env.env["XDG_CACHE_HOME"] = h + "/cache";
        env.env["XDG_DATA_HOME"] = h + "/data";
        env.env["XDG_RUNTIME_DIR"] = h + "/runtime";
        // A course and its settings, so the first copy starts without a message.
        WriteElements(h + "/install/datafiles/Unit01.lzq", UnitElements(1, "Greetings", {{1, "Hello", 1}}));
        WriteHelpBook(h + "/install/helpfiles");
        wxFile settings(h + "/config/Velmorandix.conf", wxFile::write);
        const std::string text = ("InstallPath=" + h + "/install\n").utf8_string();
        settings.Write(text.data(), text.size());
        lockFile = h + "/runtime/Velmorandix";
    }
    void TearDown() override {
        if (first && wxProcess::Exists(firstPid)) {
            wxProcess::Kill(firstPid, wxSIGKILL);
            guitest::RunUntil([this] { return ended; }, 10000);
        }
        if (ended) delete first;  // a process still running keeps its object
    }

    guitest::TempDir home;
    wxExecuteEnv env;
    wxString lockFile;
    wxProcess* first = nullptr;
    long firstPid = 0;
    bool ended = false;
};

TEST_F(SecondInstanceTest, SecondCopyEndsAtOnceAndSilentlyWhileTheFirstRuns) {
    first = new wxProcess;
    first->Bind(wxEVT_END_PROCESS, [this](wxProcessEvent&) { ended = true; });
    firstPid = wxExecute(VELMOR_BINARY, wxEXEC_ASYNC, first, &env);
    ASSERT_GT(firstPid, 0);
    ASSERT_TRUE(guitest::RunUntil([this] { return wxFileExists(lockFile) || ended; }, 30000))
        << "the first copy never took its lock";
    ASSERT_FALSE(ended) << "the first copy ended by itself";

    wxArrayString output, errors;
    const wxLongLong start = wxGetLocalTimeMillis();
    const long code = wxExecute(VELMOR_BINARY, output, errors, wxEXEC_SYNC, &env);
    const wxLongLong took = wxGetLocalTimeMillis() - start;
    EXPECT_EQ(code, 0);
    EXPECT_LT(took.GetValue(), 10000) << "the second copy should end at once";
    EXPECT_TRUE(output.IsEmpty()) << output[0];
    for (const wxString& line : errors) ADD_FAILURE() << "second copy wrote: " << line;

    EXPECT_TRUE(wxProcess::Exists(firstPid)) << "the first copy is unaffected";
    EXPECT_FALSE(ended);
    EXPECT_TRUE(wxFileExists(lockFile));
}

TEST_F(SecondInstanceTest, StaleLockOfAKilledCopyIsTakenOver) {
    // A lock file naming a process that no longer runs, as a killed copy
    // leaves it (the toolkit accepts only its owner's 0600 files).
    wxFile stale;
    ASSERT_TRUE(stale.Create(lockFile, true, wxS_IRUSR | wxS_IWUSR));
    stale.Write("999999\n");
    stale.Close();
    first = new wxProcess;
    first->Bind(wxEVT_END_PROCESS, [this](wxProcessEvent&) { ended = true; });
    firstPid = wxExecute(VELMOR_BINARY, wxEXEC_ASYNC, first, &env);
    ASSERT_GT(firstPid, 0);
    // The new copy rewrites the lock with its own process id and stays up.
    auto holdsLock = [&] {
        wxFile lock(lockFile);
        char buffer[32] = {};
        lock.Read(buffer, sizeof buffer - 1);
        return atol(buffer) == firstPid;
    };
    EXPECT_TRUE(guitest::RunUntil([&] { return holdsLock() || ended; }, 30000));
    EXPECT_FALSE(ended);
}

}  // namespace
