// The review walked both ways through the real dialogs: Previous steps back
// one question at a time, each skill's dialog keeps its caption, and a dialog
// shown again for another question marks only that question's correct slot.
#include <wx/dialog.h>
#include <wx/weakref.h>

#include <array>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "ModalScript.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/core/Exam.h"

namespace {

using questions::Background;
using questions::Counter;

const wxColour kWhite(255, 255, 255);
const wxColour kGreen(0, 255, 0);
const wxColour kRed(255, 0, 0);

class ReviewNavigationTest : public questions::QuestionFixture {
protected:
    void SetUp() override {
        QuestionFixture::SetUp();
        stHdr->testReading = stHdr->testHearing = stHdr->testWriting = true;
    }
    void TearDown() override {
        if (score) score->Destroy();
        guitest::Pump();
        EXPECT_FALSE(score) << "the score dialog outlived the test";
        QuestionFixture::TearDown();
    }

    // What one showing of a review dialog looked like.
    struct Seen {
        wxString dialogClass;
        wxString caption;
        wxString counter;
        const examQuestion* question;
        std::array<wxColour, 4> choices;  // the backgrounds of A to D, where the dialog has them
    };

    // The first id of a review dialog's four buttons, and of its A box.
    static int PreviousIdOf(wxDialog* d) {
        if (dynamic_cast<ExamReadingSkills*>(d)) return ExamReadingSkills::ID_PREVIOUS18;
        if (dynamic_cast<ExamHearingSkills*>(d)) return ExamHearingSkills::ID_PREVIOUS19;
        if (dynamic_cast<ExamWritingSkillsReview*>(d)) return ExamWritingSkillsReview::ID_PREVIOUS33;
        return 0;
    }
    static int ChoiceAIdOf(wxDialog* d) {
        if (dynamic_cast<ExamReadingSkills*>(d)) return ExamReadingSkills::ID_CHOICEATEXT18;
        if (dynamic_cast<ExamHearingSkills*>(d)) return ExamHearingSkills::ID_CHOICEATEXT19;
        return 0;
    }

    // Grades nothing: opens the score dialog, presses Review Test once, and
    // in the review presses the buttons of `moves` in turn (offsets from
    // Previous: 0 Previous, 1 Next, 3 Return), recording every showing.
    std::vector<Seen> Review(const std::vector<int>& moves) {
        std::vector<Seen> seen;
        numCorrect = 1;
        numIncorrect = 1;
        percentageCorrect = 50.0f;
        score = new GradeTest(nullptr);
        size_t move = 0;
        questions::ModalScript script([&](wxDialog* d) {
            if (d == score.get()) {
                guitest::Press(d, GradeTest::ID_REVIEWTEST_ID);
                guitest::Press(d, GradeTest::ID_RETURN_ID);
                return;
            }
            const int previous = PreviousIdOf(d);
            ASSERT_NE(previous, 0) << "unexpected dialog " << d->GetTitle().utf8_string();
            Seen s{d->GetClassInfo()->GetClassName(), d->GetTitle(), Counter(d), ceq->question, {}};
            if (const int a = ChoiceAIdOf(d))
                for (int slot = 0; slot < 4; ++slot) s.choices[slot] = Background(d, a + slot);
            seen.push_back(s);
            // Out of moves (or lost its way): end the review rather than hang.
            guitest::Press(d, previous + (move < moves.size() ? moves[move++] : 3));
        });
        guitest::RunModal(score.get(), nullptr, 20000);
        return seen;
    }

    guitest::FakePlayer fake;
    wxWeakRef<GradeTest> score;
};

constexpr int kPrevious = 0, kNext = 1, kReturn = 3;

TEST_F(ReviewNavigationTest, PreviousStepsBackOneQuestionAtATimeInTheDialogOfEachSkill) {
    Add(0, "r1");
    Add(1, "h2");
    Add(2, "w3");
    Add(0, "r4");
    const std::vector<int> moves = {kNext, kNext,     kPrevious, kPrevious, kNext,     kNext,
                                    kNext, kPrevious, kPrevious, kPrevious, kPrevious, kReturn};
    const std::vector<int> numbers = {1, 2, 3, 2, 1, 2, 3, 4, 3, 2, 1, 1};
    const std::vector<Seen> seen = Review(moves);
    ASSERT_EQ(seen.size(), numbers.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const int n = numbers[i];
        EXPECT_EQ(seen[i].counter, wxString::Format("Question %02d of 04", n)) << "showing " << i;
        EXPECT_EQ(seen[i].question, At(n)) << "showing " << i;
    }
}

TEST_F(ReviewNavigationTest, EachSkillsReviewDialogHasItsCaption) {
    Add(0, "r1");
    Add(1, "h2");
    Add(2, "w3");
    const std::vector<Seen> seen = Review({kNext, kNext, kReturn});
    const std::vector<std::pair<wxString, wxString>> expected = {
        {"ExamReadingSkills", "Thai Reading Skills - Test Question"},
        {"ExamHearingSkills", "Thai Hearing Skills - Test Question"},
        {"ExamWritingSkillsReview", "Thai Writing Skills - Test Question"},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].dialogClass, expected[i].first);
        EXPECT_EQ(seen[i].caption, expected[i].second) << expected[i].first;
    }
}

// One reading and one hearing dialog serve all their questions: each showing
// starts again from white, so an earlier question's mark never stays behind.
TEST_F(ReviewNavigationTest, ADialogShownAgainMarksOnlyTheCorrectSlotOfTheQuestionNowShown) {
    struct Question {
        int skill, correctChoice, selection;
        wxColour mark;
    };
    const Question questions[] = {
        {0, 0, 1, kGreen},  // right, A
        {0, 2, 4, kRed},    // wrong, C
        {0, 3, 0, kRed},    // unanswered, D
        {1, 1, 2, kGreen},  // right, B
        {1, 3, 1, kRed},    // wrong, D
        {1, 0, 1, kGreen},  // right, A
    };
    for (size_t i = 0; i < std::size(questions); ++i) {
        const Question& q = questions[i];
        Add(q.skill, wxString::Format("q%zu", i + 1), q.correctChoice)->selection = q.selection;
    }
    // Forward to the end, then back to the first.
    std::vector<int> moves(5, kNext);
    moves.insert(moves.end(), 5, kPrevious);
    moves.push_back(kReturn);
    const std::vector<Seen> seen = Review(moves);
    const std::vector<int> numbers = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    ASSERT_EQ(seen.size(), numbers.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        const Question& q = questions[numbers[i] - 1];
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(seen[i].choices[slot], slot == q.correctChoice ? q.mark : kWhite)
                << "showing " << i << " (question " << numbers[i] << "), slot " << slot;
    }
}

}  // namespace
