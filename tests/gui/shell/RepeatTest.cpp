#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "app/About.h"
#include "chapter/ThaiChapterNotes.h"

namespace {

using namespace shelltest;

// Sends this process's stderr to a file while alive, so the toolkit's own
// warnings can be read back.
class StderrCapture {
public:
    explicit StderrCapture(const wxString& path) : path(path.utf8_string()) {
        fflush(stderr);
        saved = dup(2);
        FILE* file = fopen(this->path.c_str(), "w");
        dup2(fileno(file), 2);
        fclose(file);
    }
    ~StderrCapture() { Restore(); }
    std::string Text() {
        Restore();
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void Restore() {
        if (saved < 0) return;
        fflush(stderr);
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }
    std::string path;
    int saved = -1;
};

class RepeatTest : public ShellTest {
protected:
    void SetUp() override {
        WriteUnit("Unit01.lzq", 1, "Greetings", {{1, "Hello", 1}});
        Start();
        Choose(units, 1);
        Choose(chapters, 1);
        work = ChapterWindow();
        ASSERT_NE(work, nullptr);
    }
    ThaiChapterWork* work = nullptr;
    guitest::TempDir logs;
};

TEST_F(RepeatTest, HundredOpeningsOfAboutAndNotesLeaveNothingBehind) {
    guitest::Pump();
    const size_t windows = CountTopLevel();
    StderrCapture capture(logs.Path() + "/stderr.txt");
    guitest::AllowModal allow;
    for (int round = 0; round < 100; ++round) {
        const bool byCloseBox = round % 2 == 1;
        WhenModal<About>([byCloseBox](About* about) {
            if (byCloseBox)
                about->Close();
            else
                guitest::Press(about, About::ID_RETURN_BTN);
        });
        wxCommandEvent about(wxEVT_MENU, MainFrame::ID_HELPABOUT_MENUITEM);
        frame->GetEventHandler()->ProcessEvent(about);

        WhenModal<ThaiChapterNotes>([byCloseBox](ThaiChapterNotes* notes) {
            if (byCloseBox)
                notes->Close();
            else
                guitest::Press(notes, ThaiChapterNotes::ID_RETURN10);
        });
        guitest::Press(work, ThaiChapterWork::ID_CHAPTERNOTES9);
        guitest::Pump();
        ASSERT_EQ(CountTopLevel(), windows) << "round " << round;
    }
    const std::string text = capture.Text();
    EXPECT_EQ(text.find("CRITICAL"), std::string::npos) << text;
    EXPECT_EQ(text.find("Gtk-WARNING"), std::string::npos) << text;
    EXPECT_EQ(FindTopLevel<About>(), nullptr);
    EXPECT_EQ(FindTopLevel<ThaiChapterNotes>(), nullptr);
}

TEST_F(RepeatTest, ChapterWindowOpenedAndClosedRepeatedly) {
    StderrCapture capture(logs.Path() + "/stderr.txt");
    guitest::Press(work, ThaiChapterWork::ID_RETURN9);
    guitest::Pump();
    const size_t windows = CountTopLevel();
    for (int round = 0; round < 50; ++round) {
        Choose(units, 1);
        Choose(chapters, 1);
        ThaiChapterWork* again = ChapterWindow();
        ASSERT_NE(again, nullptr);
        if (round % 2)
            again->Close();
        else
            guitest::Press(again, ThaiChapterWork::ID_RETURN9);
        guitest::Pump();
        ASSERT_EQ(CountTopLevel(), windows) << "round " << round;
        ASSERT_TRUE(units->IsEnabled());
    }
    const std::string text = capture.Text();
    EXPECT_EQ(text.find("CRITICAL"), std::string::npos) << text;
}

}  // namespace
