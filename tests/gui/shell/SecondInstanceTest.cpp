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

// The lock file names its holder once the holder has the lock.
bool HoldsLock(const wxString& lockFile, long pid) {
    wxFile lock;
    if (!wxFileExists(lockFile) || !lock.Open(lockFile)) return false;
    char buffer[32] = {};
    lock.Read(buffer, sizeof buffer - 1);
    return atol(buffer) == pid;
}

// Whatever a killed copy, a power cut or another program left in the lock
// file, the next copy starts, takes the lock and keeps a second copy out.
TEST_F(SecondInstanceTest, ALeftoverLockFileNeverBlocksAStart) {
    const std::string leftovers[] = {
        "",
        "garbage\x01\xff",
        "999999\n",                                     // a process that no longer runs
        "1\n",                                          // its process id now belongs to another process
        std::to_string(long(wxGetProcessId())) + "\n",  // another running process
    };
    for (const std::string& leftover : leftovers) {
        wxFile file;
        ASSERT_TRUE(file.Create(lockFile, true, wxS_IRUSR | wxS_IWUSR));
        file.Write(leftover.data(), leftover.size());
        file.Close();
        ended = false;
        first = new wxProcess;
        first->Bind(wxEVT_END_PROCESS, [this](wxProcessEvent&) { ended = true; });
        firstPid = wxExecute(VELMOR_BINARY, wxEXEC_ASYNC, first, &env);
        ASSERT_GT(firstPid, 0);
        EXPECT_TRUE(guitest::RunUntil([&] { return HoldsLock(lockFile, firstPid) || ended; }, 30000))
            << "no lock taken over \"" << leftover << "\"";
        EXPECT_FALSE(ended) << "the copy ended over \"" << leftover << "\"";

        wxArrayString output, errors;
        EXPECT_EQ(wxExecute(VELMOR_BINARY, output, errors, wxEXEC_SYNC, &env), 0);
        EXPECT_TRUE(output.IsEmpty() && errors.IsEmpty()) << "the second copy spoke";
        EXPECT_TRUE(wxProcess::Exists(firstPid));

        wxProcess::Kill(firstPid, wxSIGKILL);
        ASSERT_TRUE(guitest::RunUntil([this] { return ended; }, 10000));
        delete first;
        first = nullptr;
    }
}

// Two copies started at the same instant, again and again: one runs, the
// other ends silently with status 0.
TEST_F(SecondInstanceTest, OfTwoCopiesStartedAtOnceExactlyOneRuns) {
    for (int round = 0; round < 10; ++round) {
        struct Copy {
            wxProcess* process = nullptr;
            long pid = 0;
            bool ended = false;
            int code = -1;
        } copies[2];
        for (Copy& copy : copies) {
            copy.process = new wxProcess;
            copy.process->Bind(wxEVT_END_PROCESS, [&copy](wxProcessEvent& event) {
                copy.ended = true;
                copy.code = event.GetExitCode();
            });
        }
        for (Copy& copy : copies) copy.pid = wxExecute(VELMOR_BINARY, wxEXEC_ASYNC, copy.process, &env);
        ASSERT_GT(copies[0].pid, 0);
        ASSERT_GT(copies[1].pid, 0);
        const bool oneEnded = guitest::RunUntil([&] { return copies[0].ended || copies[1].ended; }, 60000);
        EXPECT_TRUE(oneEnded) << "round " << round << ": both copies run";
        for (int i = 0; i < 2 && oneEnded; ++i) {
            Copy& loser = copies[i];
            Copy& winner = copies[1 - i];
            if (!loser.ended) continue;
            EXPECT_EQ(loser.code, 0) << "round " << round;
            EXPECT_FALSE(winner.ended) << "round " << round << ": both copies ended";
            EXPECT_TRUE(guitest::RunUntil([&] { return HoldsLock(lockFile, winner.pid) || winner.ended; }, 30000));
            EXPECT_FALSE(winner.ended) << "round " << round;
            break;
        }
        for (Copy& copy : copies) {
            if (!copy.ended) wxProcess::Kill(copy.pid, wxSIGKILL);
            EXPECT_TRUE(guitest::RunUntil([&] { return copy.ended; }, 10000));
            if (copy.ended) delete copy.process;  // a process still running keeps its object
        }
    }
}

}  // namespace
