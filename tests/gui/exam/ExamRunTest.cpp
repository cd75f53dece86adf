/*
 * Runs the exam engine end to end and checks what the recording fixture saw: the question dialogs
 * made, each showing of a question, the score dialog with its counts, and that everything was
 * freed afterwards. Each test builds a course with Course, fixes the scope, the count and the
 * reading, hearing and writing flags with Settings, and scripts one Reply per showing with Choose,
 * Type or Press. It then calls Run and finishes with ExpectAllFreed. The showings follow the
 * script in order, so the length of the script decides how many showings a test expects.
 */
#include <cstdlib>
#include <set>

#include "ExamFixture.h"

using namespace examtest;
using namespace testbytes;

namespace {

// Every dialog the engine makes, question or score, is expected to carry exactly these four style
// flags.
constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

// Answers a choice question right or wrong on purpose. Choices are numbered from 1, so right is
// correctChoice + 1, and right % 4 + 1 steps to the next of four choices, wrapping 4 to 1. For
// example, right 2 gives 3 and right 4 gives 1, so the wrong answer is never the right one.
Reply Choose(bool correct, int action) {
    return [=](const examQuestion& q) {
        const int right = q.correctChoice + 1;
        return Answer{action, correct ? right : right % 4 + 1, "ignored by reading and hearing"};
    };
}

// Always answers with choice 2 and the given text, so for a writing question only the text can
// make the answer correct.
Reply Type(const wxString& text, int action) {
    return [=](const examQuestion&) { return Answer{action, 2, text}; };
}

TEST_F(ExamRunTest, EachQuestionIsShownInTheDialogOfItsSkill) {
    Course(Unit("1", Chapter("1", 12, "a")), 1);
    Settings(0, 12, true, true, true);
    // Eleven Next presses walk through questions 1 to 12 and the twelfth reply grades; no reply
    // picks an answer.
    std::vector<Reply> replies(11, Press(EXAM_ACTION_NEXT));
    replies.push_back(Press(EXAM_ACTION_GRADE));
    Script(replies);
    // Set to 1 before the run, yet every showing below expects testingMode 0, so the run must set
    // it itself.
    testingMode = 1;  // left over from an earlier review
    // A fixed seed makes the draw of a skill for each question repeat from run to run.
    std::srand(4);
    Run();

    // One dialog per chosen skill, in skill order, made once for the run.
    ASSERT_EQ(record.questionDialogs.size(), 3u);
    const wxWindowID ids[] = {180000, 190000, 200000};
    const char* titles[] = {"Thai Reading Skills - Test Question", "Thai Hearing Skills - Test Question",
                            "Thai Writing Skills - Test Question"};
    for (size_t i = 0; i < 3; ++i) {
        const Made& made = record.questionDialogs[i];
        EXPECT_EQ(made.id, ids[i]);
        EXPECT_EQ(made.title, titles[i]);
        EXPECT_EQ(made.parent, frame);
        EXPECT_EQ(made.pos, wxDefaultPosition);
        EXPECT_EQ(made.size, wxSize(400, 300));
        EXPECT_EQ(made.style, kDialogStyle);
    }

    ASSERT_EQ(record.showings.size(), 12u);
    std::set<int> skills;
    std::set<const selfTestDtl*> items;
    for (size_t i = 0; i < record.showings.size(); ++i) {
        const Showing& s = record.showings[i];
        EXPECT_EQ(s.questionNumber, int(i) + 1);
        EXPECT_EQ(s.numQuestions, 12);
        // Skill indexes 0, 1 and 2 map onto the ids in the same order, so each question must land
        // in the dialog of its own skill.
        EXPECT_EQ(s.dialog, ids[s.skill]);
        EXPECT_TRUE(s.cursorOnQuestion);
        EXPECT_EQ(s.testingMode, 0);
        skills.insert(s.skill);
    }
    // With this seed, twelve questions over the three chosen skills use each skill at least once.
    EXPECT_EQ(skills.size(), 3u);

    ASSERT_TRUE(record.scoreMade);
    EXPECT_EQ(record.score.id, 320000);
    EXPECT_EQ(record.score.title, "Grade Test");
    EXPECT_EQ(record.score.parent, frame);
    EXPECT_EQ(record.score.size, wxSize(200, 150));
    EXPECT_EQ(record.score.style, kDialogStyle);
    EXPECT_TRUE(record.scoreSawRun);
    EXPECT_EQ(record.scoreCorrect, 0);  // nothing answered
    EXPECT_EQ(record.scoreIncorrect, 12);
    EXPECT_EQ(record.scorePercentage, 0.0f);
    ExpectAllFreed();
}

TEST_F(ExamRunTest, PreviousOnTheFirstAndNextOnTheLastShowTheSameQuestion) {
    Course(Unit("1", Chapter("1", 3, "a")), 1);
    Settings(0, 3, true, false, false);
    // Previous on question 1 and Next on question 3 both stay put, and action 0 is neither of
    // them, so it shows question 2 again. The showings therefore run 1, 1, 2, 3, 3, 2, 2.
    Script({Press(EXAM_ACTION_PREVIOUS), Press(EXAM_ACTION_NEXT), Press(EXAM_ACTION_NEXT), Press(EXAM_ACTION_NEXT),
            Press(EXAM_ACTION_PREVIOUS), Press(0), Press(EXAM_ACTION_RETURN)});
    Run();

    const std::vector<int> numbers{1, 1, 2, 3, 3, 2, 2};
    ASSERT_EQ(record.showings.size(), numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(record.showings[i].questionNumber, numbers[i]) << i;
    // Staying put shows the very same question object, not a new draw.
    EXPECT_EQ(record.showings[0].question, record.showings[1].question);
    EXPECT_EQ(record.showings[3].question, record.showings[4].question);
    EXPECT_EQ(record.showings[2].question, record.showings[5].question);
    EXPECT_NE(record.showings[1].question, record.showings[2].question);
    // Only the reading dialog was made.
    ASSERT_EQ(record.questionDialogs.size(), 1u);
    EXPECT_EQ(record.questionDialogs[0].id, 180000);
    ExpectAllFreed();
}

TEST_F(ExamRunTest, ReturnEndsTheTestUngraded) {
    Course(Unit("1", Chapter("1", 4, "a")), 1);
    Settings(0, 4, false, true, true);
    Script({Choose(true, EXAM_ACTION_NEXT), Press(EXAM_ACTION_RETURN)});
    // A sentinel: grading would overwrite it, so 17 surviving proves that Return skipped grading.
    numCorrect = 17;
    Run();
    // The first Next and then Return make exactly two showings.
    EXPECT_EQ(record.showings.size(), 2u);
    EXPECT_FALSE(record.scoreMade);
    EXPECT_EQ(numCorrect, 17);  // nothing graded
    // One dialog for each of the two chosen skills, hearing and writing.
    EXPECT_EQ(record.questionDialogs.size(), 2u);
    ExpectAllFreed();
}

// The answer left at every showing counts, the one on the showing that
// pressed Grade Test too, and a later showing replaces an earlier answer.
TEST_F(ExamRunTest, EveryShowingStoresItsAnswerForTheGrading) {
    Course(Unit("1", Chapter("1", 3, "a")), 1);
    Settings(0, 3, true, true, false);
    Script({Choose(false, EXAM_ACTION_NEXT), Choose(true, EXAM_ACTION_PREVIOUS), Choose(true, EXAM_ACTION_NEXT),
            Choose(false, EXAM_ACTION_NEXT), Choose(true, EXAM_ACTION_GRADE)});
    Run();
    ASSERT_TRUE(record.scoreMade);
    EXPECT_EQ(record.scoreCorrect, 2);  // the first and the last; the second was answered wrong last
    EXPECT_EQ(record.scoreIncorrect, 1);
    // Two out of three as a float: 200/3 rounds to 66.666664f.
    EXPECT_EQ(record.scorePercentage, 66.666664f);
    ExpectAllFreed();
}

TEST_F(ExamRunTest, WritingAnswersAreGradedByTheTextTyped) {
    const std::string empty =
        Hdr("BEGINELEMENTDATA") + Pair("ENGLISH_DEFINITION", "nothing to write") + Hdr("ENDELEMENTDATA");
    Course(Unit("1", Pair("CHAPTER_NUMBER", "1") + Item("ab") + Item("cd") + empty), 1);
    Settings(0, 3, false, false, true);
    // Each showing types the item's text, with a trailing blank on cd.
    auto typed = [](int action) {
        return [action](const examQuestion& q) {
            const wxString thai = q.item->thaiString;
            return Answer{action, 3, thai == "cd" ? thai + " " : thai};
        };
    };
    Script({typed(EXAM_ACTION_NEXT), typed(EXAM_ACTION_NEXT), typed(EXAM_ACTION_GRADE)});
    Run();
    ASSERT_TRUE(record.scoreMade);
    EXPECT_EQ(record.scoreCorrect, 2);
    EXPECT_EQ(record.scoreIncorrect, 1);
    ExpectAllFreed();
}

TEST_F(ExamRunTest, AScoreDialogClosedByTheEngineIsDestroyedToo) {
    Course(Unit("1", Chapter("1", 3, "a")), 1);
    Settings(0, 3, false, false, true);
    // Grading on the first showing with nothing typed leaves all three questions wrong.
    Script({Type("", EXAM_ACTION_GRADE)});
    // The recorder leaves the score dialog open, so the engine has to close it and still destroy
    // it for ExpectAllFreed to pass.
    record.scoreClosesItself = false;
    Run();
    ASSERT_TRUE(record.scoreMade);
    EXPECT_EQ(record.scoreIncorrect, 3);
    ExpectAllFreed();
}

TEST_F(ExamRunTest, AllCorrectScoresAHundred) {
    Course(Unit("1", Chapter("1", 3, "a")), 1);
    Settings(0, 3, true, false, false);
    Script({Choose(true, EXAM_ACTION_NEXT), Choose(true, EXAM_ACTION_NEXT), Choose(true, EXAM_ACTION_GRADE)});
    Run();
    EXPECT_EQ(record.scoreCorrect, 3);
    EXPECT_EQ(record.scorePercentage, 100.0f);
    ExpectAllFreed();
}

// A scope without items: no question exists, so no dialog is made or shown
// and the run ends at once.
TEST_F(ExamRunTest, ATestWithoutQuestionsShowsNothing) {
    Course(Unit("1", Chapter("1", 3, "a") + Chapter("2", 0, "none")), 2);
    Settings(0, 0, true, true, true);
    // Scope 0 over chapter 2, which has no items, counts zero elements.
    EXPECT_EQ(settings.numElements, 0);
    guitest::MessageBoxRecorder boxes;
    Run();
    EXPECT_TRUE(record.questionDialogs.empty());
    EXPECT_TRUE(record.showings.empty());
    EXPECT_FALSE(record.scoreMade);
    // No message box appears either, so the empty test ends silently.
    EXPECT_TRUE(boxes.Boxes().empty());
    ExpectAllFreed();
}

// A chosen skill whose dialog slot is empty ends the run before its question.
TEST_F(ExamRunTest, AQuestionWithoutItsDialogEndsTheRun) {
    Course(Unit("1", Chapter("1", 2, "a")), 1);
    Settings(0, 2, false, true, false);
    // Hearing is the only chosen skill, so clearing its dialog slot must stop the run before the
    // first showing.
    ExamDialogs().hearing = nullptr;
    Run();
    EXPECT_TRUE(record.showings.empty());
    ExpectAllFreed();
}

TEST_F(ExamRunTest, ItemsOfTheWholeScopeAreAsked) {
    dir.Write("Unit02.lzq", Unit("2", Chapter("1", 2, "b") + Chapter("3", 2, "later")));
    Course(Unit("1", Chapter("1", 2, "a")), 1);
    // A second unit with chapters 1 and 3 is written to disk, and the current unit is moved to it
    // before the settings are made.
    currUL = firstUL->next;
    Settings(2, 4, true, false, false);
    Script({Press(EXAM_ACTION_NEXT), Press(EXAM_ACTION_NEXT), Press(EXAM_ACTION_NEXT), Press(EXAM_ACTION_RETURN)});
    Run();
    std::set<wxString> asked;
    for (const Showing& s : record.showings) asked.insert(s.thai);
    // Chapter 1 of both units is asked, while the items of chapter 3 are not; four showings cover
    // exactly these four items.
    EXPECT_EQ(asked, (std::set<wxString>{"a.1", "a.2", "b.1", "b.2"}));
    EXPECT_EQ(record.questionDialogs.size(), 1u);
    ExpectAllFreed();
}

}  // namespace
