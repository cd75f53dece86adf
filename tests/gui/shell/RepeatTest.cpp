/*
 * Stress tests that open and close the About box, the chapter notes dialog and the chapter work
 * window many times over a started main window. After each round the count of top-level windows
 * must return to its starting value, and captured stderr must hold no CRITICAL or Gtk-WARNING
 * text. SetUp writes one unit with one chapter, starts the program and opens the chapter window by
 * choosing entry 1 in both choosers. Odd rounds close each window by its close box and even rounds
 * by its return button, so both paths are covered.
 */
#include "ShellFixture.h"
#include "StderrCapture.h"
#include "app/About.h"
#include "chapter/ThaiChapterNotes.h"

namespace {

using namespace shelltest;

using guitest::StderrCapture;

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
        // WhenModal is queued before the event that opens the dialog, because ProcessEvent stays
        // inside the modal loop until the queued poller ends it.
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
    // The window SetUp opened is closed first, so the baseline counted below leaves it out and
    // each round must remove exactly the window it opens.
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
