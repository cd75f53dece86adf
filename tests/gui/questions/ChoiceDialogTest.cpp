// The reading and hearing questions: what a display shows in test and review,
// the radio box's enabling rules and what each button hands to the driver.
#include <wx/button.h>
#include <wx/radiobox.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"

namespace {

using questions::Background;
using questions::Counter;
using questions::Enabled;
using questions::Label;
using questions::Radio;
using questions::Text;

struct Reading {
    using Dialog = ExamReadingSkills;
    static constexpr int kSkill = 0;
    static constexpr int kChoiceA = Dialog::ID_CHOICEATEXT18;
    static constexpr int kRadio = Dialog::ID_SELECTIONRB18;
    static constexpr int kPrevious = Dialog::ID_PREVIOUS18;
    static constexpr int kNext = Dialog::ID_NEXT18;
    static constexpr int kGrade = Dialog::ID_GRADETEST18;
    static constexpr int kReturn = Dialog::ID_RETURN18;
    static constexpr const char* kTestPrompt = "What best describes the meaning of the word or phrase displayed above?";
    static constexpr const char* kReviewPrompt =
        "The correct answer is highlighted below.  (GREEN = Correct, RED = Incorrect)";
    static wxColour ReviewBackground() { return wxColour(0, 0, 0); }
    static bool ForegroundGreen() { return true; }
    static constexpr bool kReturnIsDefault = true;
};

struct Hearing {
    using Dialog = ExamHearingSkills;
    static constexpr int kSkill = 1;
    static constexpr int kChoiceA = Dialog::ID_CHOICEATEXT19;
    static constexpr int kRadio = Dialog::ID_SELECTIONRB19;
    static constexpr int kPrevious = Dialog::ID_PREVIOUS19;
    static constexpr int kNext = Dialog::ID_NEXT19;
    static constexpr int kGrade = Dialog::ID_GRADETEST19;
    static constexpr int kReturn = Dialog::ID_RETURN19;
    static constexpr const char* kTestPrompt =
        "Select below the correct spelling of the Thai word or\nphrase you heard when clicking the button above.";
    static constexpr const char* kReviewPrompt =
        "The correct answer is highlighted below (GREEN = Correct, RED = Incorrect)";
    static wxColour ReviewBackground() { return wxColour(0, 0, 255); }
    static bool ForegroundGreen() { return false; }
    static constexpr bool kReturnIsDefault = false;
};

template <class Kind>
class ChoiceDialogTest : public questions::QuestionFixture {
protected:
    using Dialog = typename Kind::Dialog;

    // Adds three questions of the kind's skill, named q1 to q3, passing 0, 1 and 2 as Add's third
    // argument; a question's choice texts are built from its name, so question 2 shows "A q2" to
    // "D q2".
    void SetUp() override {
        QuestionFixture::SetUp();
        for (int i = 1; i <= 3; ++i) Add(Kind::kSkill, wxString::Format("q%d", i), i - 1);
    }
    // The dialog is destroyed first, so it goes before the fixture's own teardown runs.
    void TearDown() override {
        dialog.reset();
        QuestionFixture::TearDown();
    }
    // Builds a dialog with no parent; `dialog` owns it until it is reset or the fixture tears
    // down.
    Dialog* Open() {
        dialog = std::make_unique<Dialog>(nullptr);
        return dialog.get();
    }
    // Question `number` of `count` with this stored selection, displayed.
    void Display(int number, int count, int selection, int mode) {
        // Sets the stored selection and makes the question current with Point before UpdateDisplay
        // reads them.
        examQuestion* q = At(number);
        q->selection = selection;
        Point(q, number, count);
        testingMode = mode;
        // An existing dialog is reused, so successive displays share one dialog and its mode;
        // tests that need a dialog built in a given mode reset it first.
        if (!dialog) Open();
        dialog->UpdateDisplay();
    }
    // Return is expected to be enabled in every state; `where` labels each failure with the case
    // that produced it.
    void ExpectButtons(bool previous, bool next, bool grade, const std::string& where) {
        EXPECT_EQ(Enabled(dialog.get(), Kind::kPrevious), previous) << where << ": Previous";
        EXPECT_EQ(Enabled(dialog.get(), Kind::kNext), next) << where << ": Next";
        EXPECT_EQ(Enabled(dialog.get(), Kind::kGrade), grade) << where << ": Grade Test";
        EXPECT_TRUE(Enabled(dialog.get(), Kind::kReturn)) << where << ": Return";
    }
    void Select(int selection) { questions::Select(dialog.get(), Kind::kRadio, selection); }

    // Declared before `dialog`, so by member order it is destroyed after the dialog.
    guitest::FakePlayer fake;
    std::unique_ptr<Dialog> dialog;
};

using Kinds = testing::Types<Reading, Hearing>;
// Gives each typed instantiation a readable name in the output, "Reading" or "Hearing", instead of
// an index.
class KindNames {
public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same<T, Reading>() ? "Reading" : "Hearing";
    }
};
TYPED_TEST_SUITE(ChoiceDialogTest, Kinds, KindNames);

// One display and the Previous and Next states expected after it.
struct DisplayCase {
    int number, count, selection, mode;
    bool previous, next;  // Grade Test is off on every display
};

// In test mode Previous follows the position alone, while Next needs a nonzero stored selection
// and a question that is not the last: {2, 3, 0, 0} gives Previous on and Next off, and {2, 3, 4,
// 0} turns both on. In review mode (mode 1) the selection plays no part.
TYPED_TEST(ChoiceDialogTest, ADisplaySetsTheNavigationButtonsByNumberCountSelectionAndMode) {
    const DisplayCase cases[] = {
        // test: Next only once answered and not the last
        {1, 3, 0, 0, false, false},
        {1, 3, 2, 0, false, true},
        {2, 3, 0, 0, true, false},
        {2, 3, 4, 0, true, true},
        {3, 3, 1, 0, true, false},  // a revisited last question keeps Grade Test off
        {3, 3, 0, 0, true, false},
        {1, 1, 3, 0, false, false},
        // review: by position only
        {1, 3, 0, 1, false, true},
        {2, 3, 0, 1, true, true},
        {3, 3, 2, 1, true, false},
        {1, 1, 1, 1, false, false},
    };
    for (const DisplayCase& c : cases) {
        const std::string where = "question " + std::to_string(c.number) + " of " + std::to_string(c.count) +
                                  ", selection " + std::to_string(c.selection) + ", mode " + std::to_string(c.mode);
        this->dialog.reset();  // each case in a dialog of its own mode, as a driver makes them
        this->Display(c.number, c.count, c.selection, c.mode);
        this->ExpectButtons(c.previous, c.next, false, where);
        // The radio box shows the stored selection, and the counter pads both numbers to two
        // digits, e.g. "Question 02 of 03".
        EXPECT_EQ(Radio(this->dialog.get(), TypeParam::kRadio)->GetSelection(), c.selection) << where;
        EXPECT_EQ(Counter(this->dialog.get()), wxString::Format("Question %02d of %02d", c.number, c.count)) << where;
    }
}

// Answering the last question enables Grade Test, and the display of question 1 (unanswered) must
// turn it off again, together with Next.
TYPED_TEST(ChoiceDialogTest, ALaterDisplayUndoesWhatTheLearnerEnabled) {
    this->Display(3, 3, 0, 0);
    this->Select(2);
    ASSERT_TRUE(Enabled(this->dialog.get(), TypeParam::kGrade));
    this->Display(1, 3, 0, 0);
    this->ExpectButtons(false, false, false, "question 1 after the last one was answered");
}

// The question shown, the selection then made, and the three button states expected after it.
struct SelectCase {
    int number, count, selection;
    bool previous, next, grade;
};

// Selecting a letter enables Next before the last question and Grade Test on it. Selecting 0 turns
// off all three, Previous included, e.g. {2, 3, 0} gives false, false, false.
TYPED_TEST(ChoiceDialogTest, ChangingTheSelectionInATestFollowsTheRules) {
    const SelectCase cases[] = {
        {1, 3, 1, false, true, false},  {2, 3, 2, true, true, false},   {3, 3, 3, true, false, true},
        {1, 1, 4, false, false, true},  {2, 3, 0, false, false, false}, {3, 3, 0, false, false, false},
        {1, 3, 0, false, false, false},
    };
    for (const SelectCase& c : cases) {
        const std::string where = "question " + std::to_string(c.number) + " of " + std::to_string(c.count) +
                                  ", selecting " + std::to_string(c.selection);
        // The stored selection always differs from the one about to be made (2 when selecting 0,
        // otherwise 0), so each Select is a real change.
        this->Display(c.number, c.count, c.selection == 0 ? 2 : 0, 0);
        this->Select(c.selection);
        this->ExpectButtons(c.previous, c.next, c.grade, where);
    }
}

// Shown with its stored answer, the last question keeps Grade Test off. Any change turns it on,
// even a change back to the stored letter 2. Selecting 0 turns every button off, Previous
// included.
TYPED_TEST(ChoiceDialogTest, ARevisitedLastQuestionGradesOnlyAfterAnotherLetter) {
    this->Display(3, 3, 2, 0);
    this->ExpectButtons(true, false, false, "shown again with its answer");
    this->Select(3);
    this->ExpectButtons(true, false, true, "another letter");
    this->Select(2);
    this->ExpectButtons(true, false, true, "the first letter again");
    this->Select(0);
    this->ExpectButtons(false, false, false, "No Selection");
}

// `stored` is the selection at display; `click` is the entry clicked with the mouse.
struct ClickCase {
    int number, count, stored, click;
    bool previous, next, grade;
};

// With the real mouse: the toolkit reports a click on the entry already
// chosen as a selection too, and that click must change nothing.
TYPED_TEST(ChoiceDialogTest, ClickingTheChosenAnswerAgainChangesNothing) {
    // When `click` equals `stored`, the buttons stay as the display set them. {2, 3, 0, 0} keeps
    // Previous on, though selecting 0 as a change turns it off. {3, 3, 2, 3} is a real change and
    // enables Grade Test.
    const ClickCase cases[] = {
        {3, 3, 2, 2, true, false, false},                                    // a revisited last question stays ungraded
        {2, 3, 0, 0, true, false, false},                                    // an unanswered question can still go back
        {1, 3, 3, 3, false, true, false},  {3, 3, 2, 3, true, false, true},  // another letter grades
        {2, 3, 4, 0, false, false, false},                                   // a change to "No Selection "
    };
    for (const ClickCase& c : cases) {
        const std::string where = "question " + std::to_string(c.number) + " of " + std::to_string(c.count) +
                                  ", stored " + std::to_string(c.stored) + ", clicking " + std::to_string(c.click);
        this->dialog.reset();
        this->Display(c.number, c.count, c.stored, 0);
        wxRadioBox* radio = Radio(this->dialog.get(), TypeParam::kRadio);
        // The case stops here if the entry could not be clicked.
        ASSERT_TRUE(guitest::ClickRadioEntry(radio, c.click)) << where;
        EXPECT_EQ(radio->GetSelection(), c.click) << where;
        this->ExpectButtons(c.previous, c.next, c.grade, where);
    }
}

// Counts every radio box event that reaches the dialog; Skip lets each one go on to the dialog's
// own handling.
TYPED_TEST(ChoiceDialogTest, TheDisplaysOwnSelectionRaisesNoSelectionEvent) {
    this->Open();
    int events = 0;
    this->dialog->Bind(wxEVT_RADIOBOX, [&](wxCommandEvent& e) {
        ++events;
        e.Skip();
    });
    // Three displays with different stored selections must raise no event at all. The button
    // states afterwards still come from the last display alone: question 2 with selection 1.
    this->Display(3, 3, 0, 0);
    this->Display(3, 3, 4, 0);
    this->Display(2, 3, 1, 0);
    EXPECT_EQ(events, 0);
    this->ExpectButtons(true, true, false, "question 2 shown answered");
}

// In review the buttons follow the position alone. Selecting 1, 0 or 4 changes neither Previous
// nor Next, and Grade Test stays off.
TYPED_TEST(ChoiceDialogTest, InReviewTheRadioBoxEnablesNothing) {
    for (int number : {1, 2, 3}) {
        this->dialog.reset();
        this->Display(number, 3, 0, 1);
        for (int selection : {1, 0, 4}) {
            this->Select(selection);
            this->ExpectButtons(number > 1, number < 3, false, "review, question " + std::to_string(number));
        }
    }
}

TYPED_TEST(ChoiceDialogTest, TestModeShowsTheChoicesOnWhite) {
    this->Display(2, 3, 0, 0);
    for (int slot = 0; slot < 4; ++slot) {
        // 'A' + slot gives the slot's letter, so slot 0 reads "A q2" and slot 3 reads "D q2".
        EXPECT_EQ(Text(this->dialog.get(), TypeParam::kChoiceA + slot), wxString::Format("%c q2", 'A' + slot));
        EXPECT_EQ(Background(this->dialog.get(), TypeParam::kChoiceA + slot), wxColour(255, 255, 255));
    }
    EXPECT_EQ(Label(this->dialog.get(), TypeParam::kTestPrompt), TypeParam::kTestPrompt);
    EXPECT_EQ(Radio(this->dialog.get(), TypeParam::kRadio)->GetLabel(), "Select Your Answer");
}

// `selection` counts from 1 and `correctChoice` from 0, so selection n is right when n - 1 equals
// correctChoice. {0, 1} and {3, 4} are right, {1, 3} is wrong, and selection 0 is unanswered.
struct ReviewCase {
    int correctChoice, selection;
    bool green;
};

// Only the correct slot is coloured: green when the pick matched it, red otherwise. Every other
// slot stays white, the wrong pick included.
TYPED_TEST(ChoiceDialogTest, ReviewMarksOnlyTheCorrectSlotGreenOrRed) {
    const ReviewCase cases[] = {
        {0, 1, true},  {2, 3, true},  {3, 4, true},  // right
        {1, 3, false}, {0, 4, false},                // wrong: the pick itself is not marked
        {2, 0, false},                               // unanswered
    };
    for (const ReviewCase& c : cases) {
        const std::string where =
            "correct slot " + std::to_string(c.correctChoice) + ", selection " + std::to_string(c.selection);
        this->dialog.reset();
        // Set before Display, because the colours are chosen when the display is made.
        this->At(2)->correctChoice = c.correctChoice;
        this->Display(2, 3, c.selection, 1);
        for (int slot = 0; slot < 4; ++slot) {
            const wxColour expected = slot != c.correctChoice ? wxColour(255, 255, 255)
                                      : c.green               ? wxColour(0, 255, 0)
                                                              : wxColour(255, 0, 0);
            EXPECT_EQ(Background(this->dialog.get(), TypeParam::kChoiceA + slot), expected)
                << where << ", slot " << slot;
            EXPECT_EQ(Text(this->dialog.get(), TypeParam::kChoiceA + slot), wxString::Format("%c q2", 'A' + slot));
        }
        wxRadioBox* radio = Radio(this->dialog.get(), TypeParam::kRadio);
        EXPECT_EQ(radio->GetSelection(), c.selection) << where;
        EXPECT_EQ(radio->GetLabel(), "Answer You Selected");
        // The radio box colours differ by kind: a black background with green text for reading,
        // and a blue background for hearing with the foreground left unchanged.
        EXPECT_EQ(radio->GetBackgroundColour(), TypeParam::ReviewBackground());
        if (TypeParam::ForegroundGreen())
            EXPECT_EQ(radio->GetForegroundColour(), wxColour(0, 255, 0));
        else
            EXPECT_NE(radio->GetForegroundColour(), wxColour(0, 255, 0)) << "left as it was";
        EXPECT_EQ(Label(this->dialog.get(), "The correct"), TypeParam::kReviewPrompt);
    }
}

// For both modes and each of the four buttons, the radio box is changed to 3 and the button
// pressed. The dialog must end its modal loop with 0, and hand over the button's action and the
// radio box's value, not the stored 1.
TYPED_TEST(ChoiceDialogTest, EveryButtonHandsActionAndSelectionAndEndsWithZero) {
    const std::pair<int, int> buttons[] = {{TypeParam::kPrevious, EXAM_ACTION_PREVIOUS},
                                           {TypeParam::kNext, EXAM_ACTION_NEXT},
                                           {TypeParam::kGrade, EXAM_ACTION_GRADE},
                                           {TypeParam::kReturn, EXAM_ACTION_RETURN}};
    for (int mode : {0, 1}) {
        for (const auto& [id, action] : buttons) {
            this->dialog.reset();
            this->Display(2, 3, 1, mode);
            // Values that no button leaves behind, so each check proves the dialog wrote its own
            // value.
            ceq->action = 0;
            ceq->selection = 9;
            ceq->answer = "left over";
            // The lambda runs while the dialog is modal, and the call returns the modal result.
            const int result = guitest::RunModal(this->dialog.get(), [&] {
                this->Select(3);
                guitest::Press(this->dialog.get(), id);
            });
            EXPECT_EQ(result, 0);
            EXPECT_EQ(ceq->action, action) << "button " << id << ", mode " << mode;
            EXPECT_EQ(ceq->selection, 3) << "the radio box at that moment";
            EXPECT_EQ(ceq->answer, "");
            EXPECT_EQ(this->At(2)->selection, 1) << "the dialog writes nothing into the question";
            // After ending the loop the dialog still has its native window, so the same dialog can
            // be displayed again.
            EXPECT_TRUE(this->dialog->GetHandle()) << "hidden, not destroyed";
        }
    }
}

// The close box acts as Return: the stored selection 4 is handed over as it is, and the dialog is
// hidden.
TYPED_TEST(ChoiceDialogTest, TheCloseBoxIsReturn) {
    this->Display(1, 3, 4, 0);
    const int result = guitest::RunModal(this->dialog.get(), [&] { questions::CloseBox(this->dialog.get()); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ceq->action, EXAM_ACTION_RETURN);
    EXPECT_EQ(ceq->selection, 4);
    EXPECT_FALSE(this->dialog->IsShown());
}

TYPED_TEST(ChoiceDialogTest, ReturnHasTheFocusWhenShown) {
    this->Display(2, 3, 0, 0);
    wxWindow* focused = nullptr;
    // Focus is read inside the modal loop after pending events are pumped; the Return press then
    // ends the loop.
    guitest::RunModal(this->dialog.get(), [&] {
        guitest::Pump();
        focused = wxWindow::FindFocus();
        guitest::Press(this->dialog.get(), TypeParam::kReturn);
    });
    EXPECT_EQ(focused, this->dialog->FindWindow(TypeParam::kReturn));
    // The cast gives null when the default item is missing or not a button, which counts as Return
    // not being the default.
    auto* def = dynamic_cast<wxButton*>(this->dialog->GetDefaultItem());
    // Only the reading dialog expects Return as its default item; the hearing dialog expects
    // Return to have the focus without being the default.
    EXPECT_EQ(def != nullptr && def->GetId() == TypeParam::kReturn, TypeParam::kReturnIsDefault);
}

}  // namespace
