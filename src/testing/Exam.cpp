// The test run: the question dialogs shown one question at a time, and the
// score dialog after grading.
#include <array>

#include "content/Globals.h"
#include "testing/ExamDialogs.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/GradeTest.h"
#include "testing/core/Exam.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;
constexpr wxWindowID ID_EXAMWRITINGSKILLS = 200000;

}  // namespace

// The writing question's slot stays empty until its dialog exists.
ExamDialogMakers& ExamDialogs() {
    static ExamDialogMakers makers{MakeQuestionDialog<ExamReadingSkills>(), MakeQuestionDialog<ExamHearingSkills>(),
                                   nullptr, MakeScoreDialog<GradeTest>()};
    return makers;
}

void Exam::PerformTesting() {
    LoadQuestionPool();
    LoadTestingInfo();

    // A scope without items gives a test without questions: nothing to show.
    std::array<QuestionDialogHandle, 3> dialogs;
    if (firstEQ && stHdr) {
        const ExamDialogMakers& makers = ExamDialogs();
        const std::array<bool, 3> wanted{stHdr->testReading, stHdr->testHearing, stHdr->testWriting};
        const std::array<const QuestionDialogMaker*, 3> slots{&makers.reading, &makers.hearing, &makers.writing};
        const std::array<wxWindowID, 3> ids{ExamReadingSkills::ID_EXAMREADINGSKILLS,
                                            ExamHearingSkills::ID_EXAMHEARINGSKILLS, ID_EXAMWRITINGSKILLS};
        const std::array<wxString, 3> titles{_("Thai Reading Skills - Test Question"),
                                             _("Thai Hearing Skills - Test Question"),
                                             _("Thai Writing Skills - Test Question")};
        for (size_t skill = 0; skill < 3; ++skill)
            if (wanted[skill] && *slots[skill])
                dialogs[skill] = (*slots[skill])(parent, ids[skill], titles[skill], wxDefaultPosition, wxSize(400, 300),
                                                 kDialogStyle);

        ceq = new examControl;
        ceq->questionNumber = 1;
        // The questions built: the wizard's number, unless the files lost
        // items after it counted them.
        ceq->numQuestions = 0;
        for (const examQuestion* question = firstEQ; question; question = question->next) ++ceq->numQuestions;
        testingMode = 0;
        currEQ = firstEQ;
        for (;;) {
            BeginShowing();
            QuestionDialogHandle& dialog = dialogs[size_t(currEQ->skill)];
            if (!dialog.window) break;  // no dialog to ask this question in
            dialog.updateDisplay();
            dialog.window->ShowModal();
            const ExamStep step = EndShowing();
            if (step == ExamStep::Grade) GradeExam();
            if (step != ExamStep::Show) break;
        }
    }

    DeleteQuestionPool();
    DeleteTestingInfo();
    for (QuestionDialogHandle& dialog : dialogs) delete dialog.window;
    delete ceq;
    ceq = nullptr;
}

void Exam::GradeExam() {
    ScoreQuestions(firstEQ);
    const ScoreDialogMaker& makeScore = ExamDialogs().score;
    if (!makeScore) return;
    wxDialog* score =
        makeScore(parent, GradeTest::ID_GRADETEST, _("Grade Test"), wxDefaultPosition, wxSize(200, 150), kDialogStyle);
    score->ShowModal();
    // Its own Return may have asked already; asking again is harmless.
    score->Destroy();
}
