// The fixed texts of the question, review and score dialogs, as they are
// built: every static text from the top, before anything fills them.
#include <wx/stattext.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"

namespace {

// Shared by the writing question and the writing review, and compared word for word, so any edit
// to the dialog's text must be made here too.
const char* const kBlanksHint =
    "If you answer involves multiple words, do not put spaces between the words, as that\n"
    "is how Thai is actually written.  Also because when your answers are checked, if there\n"
    "are spaces between words, the answer will be flagged as being incorrect.";

// As UTF-8, so that a failure prints the texts.
std::vector<std::string> StaticTexts(wxWindow* dialog) {
    // Only direct children are looked at, in child order, so texts inside nested windows are not
    // collected.
    std::vector<std::string> texts;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text->GetLabel().utf8_string());
    return texts;
}

// A name for failure messages, a factory for a fresh dialog, and the static texts expected in
// order.
struct LabelCase {
    const char* name;
    std::function<wxDialog*()> make;
    std::vector<std::string> texts;
};

class DialogLabelsTest : public questions::QuestionFixture {
protected:
    guitest::FakePlayer fake;
};

// Each dialog is checked just as built, so the counter still shows its "Question xx of yy"
// placeholder.
TEST_F(DialogLabelsTest, EveryDialogShowsItsOwnTextsInOrder) {
    const LabelCase cases[] = {
        {"reading question",
         [] { return new ExamReadingSkills(nullptr); },
         {"Question xx of yy", "Thai Word or Phrase",
          "What best describes the meaning of the word or phrase displayed above?", "A", "B", "C", "D"}},
        {"hearing question",
         [] { return new ExamHearingSkills(nullptr); },
         {"Question xx of yy",
          "Select below the correct spelling of the Thai word or\nphrase you heard when clicking the button above.",
          "(A)", "(B)", "(C)", "(D)"}},
        {"writing question",
         [] { return new ExamWritingSkills(nullptr); },
         {"Question xx of yy", "Thai Word Or Phrase Description",
          "Write the Thai word or phrase for the description shown above.", kBlanksHint}},
        {"writing review",
         [] { return new ExamWritingSkillsReview(nullptr); },
         {"Question xx of yy", "Thai Word Or Phrase Description",
          "Your answer is displayed above - The correct answer is displayed below",
          "(GREEN = Correct, RED = Incorrect)", kBlanksHint}},
        // Built only, as the constructor builds it before it fills in the
        // result: the verdict's first text sizes the dialog.
        {"score",
         [] {
             // The built verdict reads "You PASSED The Test", while a constructed score dialog
             // shows "... The Exam", as GradeTestTest checks.
             auto* score = new GradeTest;
             score->Create(nullptr);
             return score;
         },
         {"Number Answered Correctly:", "Number Answered Incorrectly:", "Percentage of Correct Answers:",
          "You PASSED The Test"}},
    };
    for (const LabelCase& c : cases) {
        // The unique_ptr deletes each dialog at the end of its iteration.
        std::unique_ptr<wxDialog> dialog(c.make());
        EXPECT_EQ(StaticTexts(dialog.get()), c.texts) << c.name;
    }
}

}  // namespace
