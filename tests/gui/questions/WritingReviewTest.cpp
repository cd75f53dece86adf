// The writing answer in review: green only for the exact expected text, the
// expected text below, Grade Test never on, and what its buttons hand over.
#include <wx/textctrl.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamWritingSkillsReview.h"

namespace {

using questions::Background;
using questions::Counter;
using questions::Enabled;
using questions::Text;
using Dialog = ExamWritingSkillsReview;

// Background colours the answer box is compared against: green when the typed answer matches the
// expected text, red otherwise.
const wxColour kGreen(0, 255, 0);
const wxColour kRed(255, 0, 0);

// Each test gets a new review dialog over the same three questions, q1 to q3, and drives it only
// through Show and the question fields.
class WritingReviewTest : public questions::QuestionFixture {
protected:
    // The base SetUp runs first so the fixture's state exists before the questions are added. The
    // dialog is created last, with no parent and with testingMode already set to 1.
    void SetUp() override {
        QuestionFixture::SetUp();
        for (int i = 1; i <= 3; ++i) Add(2, wxString::Format("q%d", i));
        testingMode = 1;
        dialog = std::make_unique<Dialog>(nullptr);
    }
    // The dialog is destroyed before the base fixture tears down, so it is gone before the state
    // it was shown from.
    void TearDown() override {
        dialog.reset();
        QuestionFixture::TearDown();
    }
    // Changing a question's fields shows nothing until UpdateDisplay runs, so every check after a
    // change goes through this call. The playback test relies on the fact that a box edited by
    // hand keeps its text until the next call.
    void Show(int number, int count) {
        Point(At(number), number, count);
        dialog->UpdateDisplay();
    }

    guitest::FakePlayer fake;
    std::unique_ptr<Dialog> dialog;
};

// One row of the verdict table: the text stored as choiceA, the typed answer, and whether the
// answer box should turn green.
struct VerdictCase {
    const char* expected;
    const char* typed;
    bool green;
};

TEST_F(WritingReviewTest, TheAnswerIsGreenOnlyWhenItIsExactlyTheExpectedText) {
    const wxString thai = wxString::FromUTF8("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35");
    const wxString two = wxString::FromUTF8("\u0e2a\u0e27\u0e31\u0e2a \u0e14\u0e35");
    // Only byte-for-byte equality turns the box green. A leading or trailing blank, a change of
    // case, or an empty answer to "kk" each give red. Two empty strings give green, and a single
    // blank against an empty expected text gives red.
    const VerdictCase cases[] = {
        {"kk", "kk", true}, {"kk", "kk ", false}, {"kk", " kk", false}, {"kk", "KK", false},
        {"kk", "", false},  {"", "", true},       {"", " ", false},
    };
    // Every row reuses question 2 and redraws it. Both boxes must show their strings unchanged,
    // whatever the verdict.
    for (const VerdictCase& c : cases) {
        At(2)->choiceA = c.expected;
        At(2)->answer = c.typed;
        Show(2, 3);
        EXPECT_EQ(Background(dialog.get(), Dialog::ID_YOURANSWERTEXT33), c.green ? kGreen : kRed)
            << "\"" << c.typed << "\" against \"" << c.expected << "\"";
        EXPECT_EQ(Text(dialog.get(), Dialog::ID_YOURANSWERTEXT33), c.typed);
        EXPECT_EQ(Text(dialog.get(), Dialog::ID_CORRECTANSWERTEXT33), c.expected);
    }
    // The same comparison holds for Thai text. The identical string is green, and the same letters
    // with a blank between the two words are red, so no blank is skipped inside non-Latin text
    // either.
    At(2)->choiceA = thai;
    At(2)->answer = thai;
    Show(2, 3);
    EXPECT_EQ(Background(dialog.get(), Dialog::ID_YOURANSWERTEXT33), kGreen);
    At(2)->answer = two;
    Show(2, 3);
    EXPECT_EQ(Background(dialog.get(), Dialog::ID_YOURANSWERTEXT33), kRed) << "a blank between the words";
    EXPECT_EQ(Text(dialog.get(), Dialog::ID_CORRECTANSWERTEXT33), thai);
}

struct PlaceCase {
    int number, count;
    bool previous, next;
};

TEST_F(WritingReviewTest, NavigationFollowsThePositionAndGradeTestStaysOff) {
    // Rows: a single question enables neither arrow, the first of three enables only Next, the
    // middle one enables both, and the last enables only Previous.
    const PlaceCase cases[] = {{1, 1, false, false}, {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}};
    for (const PlaceCase& c : cases) {
        Show(c.number, c.count);
        const std::string where = std::to_string(c.number) + " of " + std::to_string(c.count);
        EXPECT_EQ(Enabled(dialog.get(), Dialog::ID_PREVIOUS33), c.previous) << where;
        EXPECT_EQ(Enabled(dialog.get(), Dialog::ID_NEXT33), c.next) << where;
        EXPECT_FALSE(Enabled(dialog.get(), Dialog::ID_GRADETEST33)) << where;
        EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_RETURN33)) << where;
        // Both numbers are padded to two digits, so question 2 of 3 reads "Question 02 of 03".
        EXPECT_EQ(Counter(dialog.get()), wxString::Format("Question %02d of %02d", c.number, c.count));
        EXPECT_EQ(Text(dialog.get(), Dialog::ID_DESCRIPTIONTEXT33), wxString::Format("meaning q%d", c.number));
        EXPECT_FALSE(Enabled(dialog.get(), Dialog::ID_DESCRIPTIONTEXT33)) << "greyed";
    }
}

TEST_F(WritingReviewTest, ButtonsHandTheBoxAndTheirActionAndChangeNothingStored) {
    // Each button is paired with the action code it must leave in ceq. Grade Test is pressed even
    // though it is shown disabled.
    const std::pair<int, int> buttons[] = {{Dialog::ID_PREVIOUS33, EXAM_ACTION_PREVIOUS},
                                           {Dialog::ID_NEXT33, EXAM_ACTION_NEXT},
                                           {Dialog::ID_GRADETEST33, EXAM_ACTION_GRADE},
                                           {Dialog::ID_RETURN33, EXAM_ACTION_RETURN}};
    At(2)->answer = "typed";
    for (const auto& [id, action] : buttons) {
        Show(2, 3);
        // Selection is set to 7 before each press, so a 0 afterwards shows that the press itself
        // resets it.
        ceq->selection = 7;
        const int result = guitest::RunModal(dialog.get(), [&] {
            // ChangeValue replaces the box text without a change event. The press must therefore
            // read the box itself to hand over "edited", while the stored answer stays "typed".
            static_cast<wxTextCtrl*>(dialog->FindWindow(Dialog::ID_YOURANSWERTEXT33))->ChangeValue("edited");
            guitest::Press(dialog.get(), id);
        });
        EXPECT_EQ(result, 0);
        EXPECT_EQ(ceq->action, action);
        EXPECT_EQ(ceq->selection, 0);
        EXPECT_EQ(ceq->answer, "edited");
        EXPECT_EQ(At(2)->answer, "typed");
        EXPECT_EQ(Text(dialog.get(), Dialog::ID_YOURANSWERTEXT33), "edited") << "no button empties a box";
    }
    // A new display reloads the stored answer "typed" and compares it again, which gives red.
    Show(2, 3);
    EXPECT_EQ(Text(dialog.get(), Dialog::ID_YOURANSWERTEXT33), "typed") << "edits last until the next display";
    EXPECT_EQ(Background(dialog.get(), Dialog::ID_YOURANSWERTEXT33), kRed);
}

// The close box ends the modal loop with result 0 and leaves the Return action, the same as the
// Return button.
TEST_F(WritingReviewTest, TheCloseBoxIsReturn) {
    Show(3, 3);
    At(3)->answer = "x";
    const int result = guitest::RunModal(dialog.get(), [&] { questions::CloseBox(dialog.get()); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ceq->action, EXAM_ACTION_RETURN);
}

// No recording is written for q1, so no sound file is found. Pressing play shows exactly one
// message box. Its caption alone ends in a full stop, and the play button stays enabled.
TEST_F(WritingReviewTest, AMissingRecordingSaysSoWithAFullStopInTheCaptionOnly) {
    guitest::MessageBoxRecorder boxes;
    Show(1, 3);
    EXPECT_FALSE(dialog->SoundFileFound());
    guitest::Press(dialog.get(), Dialog::ID_WORDORPHRASEBTN33);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].message, "Pronounciation File Not Found");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Pronounciation File Not Found.");
    EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_WORDORPHRASEBTN33));
}

// Once q1.wav exists, the fake player loads it at display time. Pressing play starts the dialog's
// own timer and disables the button. A tick while the fake is still playing changes nothing, and
// neither does moving to question 2. Only the first tick after Finish enables the button again and
// stops the timer.
TEST_F(WritingReviewTest, ThePlayButtonComesBackAtTheTickAfterThePlayback) {
    WriteRecording("q1.wav");
    Show(1, 3);
    ASSERT_TRUE(dialog->SoundFileFound());
    EXPECT_EQ(fake.Loaded(), dir.Path() + "/q1.wav");
    guitest::Press(dialog.get(), Dialog::ID_WORDORPHRASEBTN33);
    wxTimer& timer = dialog->Player()->Timer();
    EXPECT_EQ(timer.GetId(), Dialog::ID_TIMER33);
    EXPECT_EQ(timer.GetOwner(), dialog.get());
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FALSE(Enabled(dialog.get(), Dialog::ID_WORDORPHRASEBTN33));
    questions::Tick(dialog.get(), Dialog::ID_TIMER33);
    Show(2, 3);
    EXPECT_FALSE(Enabled(dialog.get(), Dialog::ID_WORDORPHRASEBTN33)) << "a display does not stop the player";
    fake.Finish();
    questions::Tick(dialog.get(), Dialog::ID_TIMER33);
    EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_WORDORPHRASEBTN33));
    EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
