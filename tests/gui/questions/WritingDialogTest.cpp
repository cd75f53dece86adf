// The writing question: what a display sets, the Thai keys switched on each
// time, the typed text handed on whole, and the play button's round trip.
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamWritingSkills.h"
#include "testing/wxTextCtrlHdlr.h"
#include "widgets/Fonts.h"

namespace {

using questions::Counter;
using questions::Enabled;
using questions::Text;
using Dialog = ExamWritingSkills;
// Drives one ExamWritingSkills dialog over three writing questions built by the fixture. It checks
// what each display sets: the buttons by position, the Thai key mode, the counter, the greyed
// meaning and the stored answer. Each button hands the typed text to ceq unchanged. The play
// button goes through its timer ticks, a missing recording and the focus. SetUp adds the questions
// and builds the dialog. TearDown resets the dialog before the fixture frees the records, so the
// dialog never outlives them.
constexpr int kAnswer = Dialog::ID_ANSWERTEXT20;
constexpr int kPlay = Dialog::ID_WORDORPHRASEBTN20;

class WritingDialogTest : public questions::QuestionFixture {
protected:
    void SetUp() override {
        QuestionFixture::SetUp();
        for (int i = 1; i <= 3; ++i) Add(2, wxString::Format("q%d", i));
        dialog = std::make_unique<Dialog>(nullptr);
    }
    void TearDown() override {
        dialog.reset();
        QuestionFixture::TearDown();
    }
    // ceq must name the question before UpdateDisplay, which reads it from there.
    void Show(int number, int count) {
        Point(At(number), number, count);
        dialog->UpdateDisplay();
    }
    // Null if the answer box is not a wxTextCtrlHdlr, which the first test asserts against.
    wxTextCtrlHdlr* Answer() const { return dynamic_cast<wxTextCtrlHdlr*>(dialog->FindWindow(kAnswer)); }

    guitest::FakePlayer fake;
    std::unique_ptr<Dialog> dialog;
};

struct PlaceCase {
    int number, count;
    bool previous, next, grade;
};

// Each case gives a position and the buttons that must be on: Previous after the first, Next
// before the last, and Grade Test only on the last.
TEST_F(WritingDialogTest, ADisplaySetsTheButtonsByPositionOnlyAndSwitchesTheThaiKeysOn) {
    const PlaceCase cases[] = {
        {1, 1, false, false, true},
        {1, 3, false, true, false},
        {2, 3, true, true, false},
        {3, 3, true, false, true},
    };
    ASSERT_NE(Answer(), nullptr) << "the answer box maps the keys";
    EXPECT_EQ(Answer()->GetMode(), 0) << "off until the first display";
    for (const PlaceCase& c : cases) {
        const std::string where = std::to_string(c.number) + " of " + std::to_string(c.count);
        // Mode is turned off before every display, so the check of mode 1 proves that each display
        // switches it on.
        Answer()->SetMode(0);
        // Only question 2 has stored text; the others check that an empty answer leaves the box
        // empty.
        At(c.number)->answer = c.number == 2 ? "typed before" : "";
        Show(c.number, c.count);
        EXPECT_EQ(Enabled(dialog.get(), Dialog::ID_PREVIOUS20), c.previous) << where;
        EXPECT_EQ(Enabled(dialog.get(), Dialog::ID_NEXT20), c.next) << where;
        EXPECT_EQ(Enabled(dialog.get(), Dialog::ID_GRADETEST20), c.grade) << where << ", even with nothing typed";
        EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_RETURN20)) << where;
        EXPECT_EQ(Answer()->GetMode(), 1) << where;
        EXPECT_EQ(Counter(dialog.get()), wxString::Format("Question %02d of %02d", c.number, c.count));
        EXPECT_EQ(Text(dialog.get(), Dialog::ID_DESCRIPTIONTEXT20), wxString::Format("meaning q%d", c.number));
        EXPECT_FALSE(Enabled(dialog.get(), Dialog::ID_DESCRIPTIONTEXT20)) << "greyed";
        EXPECT_EQ(Text(dialog.get(), kAnswer), At(c.number)->answer) << where;
    }
    EXPECT_EQ(Answer()->GetFont().GetPointSize(), 28);
    EXPECT_EQ(Answer()->GetFont().GetFaceName(), ThaiFaceName());
    EXPECT_TRUE(Answer()->HasFlag(wxTE_CENTRE));
}

struct ButtonCase {
    int id, action;
    bool emptied;
};

TEST_F(WritingDialogTest, EveryButtonHandsTheWholeTextAndOnlyMovingEmptiesTheBox) {
    // Previous and Next empty the box after handing the text on; Grade Test and Return leave it as
    // typed.
    const ButtonCase cases[] = {{Dialog::ID_PREVIOUS20, EXAM_ACTION_PREVIOUS, true},
                                {Dialog::ID_NEXT20, EXAM_ACTION_NEXT, true},
                                {Dialog::ID_GRADETEST20, EXAM_ACTION_GRADE, false},
                                {Dialog::ID_RETURN20, EXAM_ACTION_RETURN, false}};
    // Leading, trailing and inner blanks test that the text is passed untrimmed.
    const wxString typed = wxString::FromUTF8(" \u0e2a\u0e27\u0e31\u0e2a \u0e14\u0e35 ");
    for (const ButtonCase& c : cases) {
        Show(2, 3);
        // Set beforehand so the check below shows the dialog writes 0.
        ceq->selection = 3;
        const int result = guitest::RunModal(dialog.get(), [&] {
            Answer()->ChangeValue(typed);
            // Grade Test is off on question 2, so each button is enabled before being pressed.
            dialog->FindWindow(c.id)->Enable();  // Grade Test is off before the last question
            guitest::Press(dialog.get(), c.id);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ceq->action, c.action);
        EXPECT_EQ(ceq->selection, 0);
        EXPECT_EQ(ceq->answer, typed) << "untrimmed, blanks included";
        EXPECT_EQ(Text(dialog.get(), kAnswer), c.emptied ? wxString() : typed) << "button " << c.id;
        // The stored answer stays empty, since only the engine copies ceq->answer into the
        // question.
        EXPECT_EQ(At(2)->answer, "") << "the engine stores it, not the dialog";
    }
}

// A close event while modal ends the dialog with result 0 and acts as Return, keeping the typed
// text.
TEST_F(WritingDialogTest, TheCloseBoxIsReturnWithTheTypedText) {
    Show(1, 3);
    const int result = guitest::RunModal(dialog.get(), [&] {
        Answer()->ChangeValue("abc");
        questions::CloseBox(dialog.get());
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ceq->action, EXAM_ACTION_RETURN);
    EXPECT_EQ(ceq->answer, "abc");
}

TEST_F(WritingDialogTest, TheAnswerBoxHasTheFocusWhenShownAndAfterAMissingRecording) {
    // No recording is written, so Play raises the missing-file message box, which the recorder
    // catches.
    guitest::MessageBoxRecorder boxes;
    At(1)->answer = "typed before";
    Show(1, 3);
    wxWindow* atShow = nullptr;
    wxWindow* afterPlay = nullptr;
    long from = -1, to = -1, at = -1;
    guitest::RunModal(dialog.get(), [&] {
        // Focus can arrive some time after the dialog goes modal, so this polls for up to 2
        // seconds.
        guitest::RunUntil([&] { return wxWindow::FindFocus() == Answer(); }, 2000);
        guitest::Pump();
        atShow = wxWindow::FindFocus();
        Answer()->GetSelection(&from, &to);
        at = Answer()->GetInsertionPoint();
        // Focus is moved away first, so finding it on the answer box after Play shows that Play
        // gave it back.
        dialog->FindWindow(Dialog::ID_RETURN20)->SetFocus();
        guitest::Press(dialog.get(), kPlay);
        guitest::Pump();
        afterPlay = wxWindow::FindFocus();
        guitest::Press(dialog.get(), Dialog::ID_RETURN20);
    });
    EXPECT_EQ(atShow, Answer());
    EXPECT_EQ(from, to) << "the stored answer is not selected, so typing goes after it";
    // 12 is the length of the stored answer, so the caret sits after its last character.
    EXPECT_EQ(at, 12);
    EXPECT_EQ(afterPlay, Answer());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].message, "Pronounciation File Not Found");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Pronounciation File Not Found");
    // With no file found, the poll timer never starts and the play button stays on.
    EXPECT_FALSE(dialog->Player()->Timer().IsRunning());
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
}

TEST_F(WritingDialogTest, PlayThenNextKeepsThePlayButtonOffUntilATickFindsThePlayerStopped) {
    WriteRecording("q1.wav");
    Show(1, 3);
    ASSERT_TRUE(dialog->SoundFileFound());
    // Play starts the dialog's poll timer and disables the play button until the player stops.
    guitest::Press(dialog.get(), kPlay);
    wxTimer& timer = dialog->Player()->Timer();
    EXPECT_EQ(timer.GetId(), Dialog::ID_TIMER20);
    EXPECT_EQ(timer.GetOwner(), dialog.get());
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FALSE(Enabled(dialog.get(), kPlay));
    EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_NEXT20)) << "the question buttons stay usable";
    // The fake is still playing at this tick, so the button stays off.
    questions::Tick(dialog.get(), Dialog::ID_TIMER20);
    // Question 2 has no recording, yet the button stays off while the earlier sound plays.
    Show(2, 3);
    EXPECT_FALSE(dialog->SoundFileFound());
    EXPECT_FALSE(Enabled(dialog.get(), kPlay));
    // Only a tick after the fake has finished turns the button on and stops the timer.
    fake.Finish();
    questions::Tick(dialog.get(), Dialog::ID_TIMER20);
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(WritingDialogTest, KeysTypedOnAUsKeyboardWriteThaiAndTheTextGoesToTheEngine) {
    Show(1, 3);
    Answer()->SetMode(0);
    // The display after SetMode(0) must switch the key mapping back on.
    Show(2, 3);  // every display switches the mapping on again
    guitest::RunModal(dialog.get(), [&] {
        // Six keys give six characters; TypeInto waits until the box holds at least that many.
        EXPECT_TRUE(guitest::TypeInto(Answer(), "dk1 lv", [&] { return Answer()->GetValue().length() >= 6; }));
        guitest::Press(dialog.get(), Dialog::ID_NEXT20);
    });
    EXPECT_EQ(ceq->answer, wxString::FromUTF8("\u0e01\u0e32\u0e45 \u0e2a\u0e2d"));
    EXPECT_EQ(Text(dialog.get(), kAnswer), "") << "Next empties the box";
}

// Real keys and a real click: the play button gives the focus back to the
// answer box, and what the learner types next goes after the answer.
TEST_F(WritingDialogTest, TypingAfterPlayAddsToTheAnswer) {
    WriteRecording("q1.wav");
    Show(1, 3);
    wxWindow* play = dialog->FindWindow(kPlay);
    guitest::RunModal(dialog.get(), [&] {
        // Waits until both typed keys have landed as two characters.
        ASSERT_TRUE(guitest::TypeInto(Answer(), "8j", [&] { return Answer()->GetValue().length() == 2; }));
        // The click must disable the play button and return the focus to the answer box before
        // typing goes on.
        ASSERT_TRUE(guitest::Click(play, [&] { return !play->IsEnabled() && wxWindow::FindFocus() == Answer(); }))
            << "the recording plays and the answer box has the focus again";
        // Waits until the third key changes the two-character text.
        EXPECT_TRUE(guitest::TypeInto(Answer(), "t",
                                      [&] { return Answer()->GetValue() != wxString::FromUTF8("\u0e04\u0e48"); }));
        guitest::Press(dialog.get(), Dialog::ID_RETURN20);
    });
    // The third character follows the first two, so typing after Play adds to the answer.
    EXPECT_EQ(ceq->answer, wxString::FromUTF8("\u0e04\u0e48\u0e30"));
}

}  // namespace
