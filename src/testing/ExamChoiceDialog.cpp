/*
 * Shared logic for four-choice question dialogs: it builds the answer radio box, redraws the shown
 * question for testing or review, and controls navigation based on the learner's choice.
 * UpdateDisplay records the selection it sets in handledSelection, so SelectionChanged only reacts
 * to a real change afterwards. ReviewLook supplies the review-mode prompt and colours, and says
 * whether the choice boxes are cleared.
 */
#include "testing/ExamChoiceDialog.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/Globals.h"
#include "testing/core/Exam.h"
#include "widgets/WideWindowId.h"

ExamChoiceDialog::ExamChoiceDialog(ReviewLook look) : review(std::move(look)) {}

void ExamChoiceDialog::AddAnswerRadioBox(wxSizer* top, wxWindowID id) {
    // Entry 0 means no answer and entries 1 to 4 are A to D, so a question's selection runs from 0
    // to 4.
    const wxString entries[] = {_("No Selection "), _(" A "), _(" B "), _(" C "), _(" D")};
    answerRadioBox = WithId(new wxRadioBox(this, kCreationId, _("Select Your Answer"), wxDefaultPosition, wxDefaultSize,
                                           WXSIZEOF(entries), entries, 1, wxRA_SPECIFY_ROWS),
                            id);
    top->Add(answerRadioBox, 0, wxEXPAND | wxALL, 5);
}

void ExamChoiceDialog::UpdateDisplay() {
    const examQuestion& question = Shown();
    answerRadioBox->SetSelection(question.selection);  // raises no selection event
    handledSelection = question.selection;
    previousButton->Enable(!IsFirst());
    gradeTestButton->Disable();
    for (wxTextCtrl* box : Choices()) {
        if (review.emptyChoicesFirst) box->Clear();
        box->SetBackgroundColour(Named("WHITE"));
    }

    ShowCounter();
    if (testingMode == 0) {
        // Next needs an answer: selection 2 (B) on a middle question enables it, but selection 0
        // does not.
        nextButton->Enable(question.selection >= 1 && !IsLast());
    } else {
        promptText->SetLabel(review.prompt);
        answerRadioBox->SetLabel("Answer You Selected");
        answerRadioBox->SetBackgroundColour(review.radioBackground);
        if (review.radioForeground.IsOk()) answerRadioBox->SetForegroundColour(review.radioForeground);
        nextButton->Enable(!IsLast());
        // Only the correct slot is marked; the learner's own pick is not.
        const bool correct = AnsweredCorrectly(question);
        // correctChoice counts A as 0, so a value of 2 colours the C box; a value outside 0 to 3
        // colours nothing.
        if (question.correctChoice >= 0 && question.correctChoice < 4)
            Choices()[question.correctChoice]->SetBackgroundColour(Named(correct ? "GREEN" : "RED"));
    }
    const std::array<const wxString*, 4> texts = {&question.choiceA, &question.choiceB, &question.choiceC,
                                                  &question.choiceD};
    // ChangeValue sets the text without raising a text-change event.
    for (size_t slot = 0; slot < texts.size(); ++slot) Choices()[slot]->ChangeValue(*texts[slot]);
    ShowItem();
    Layout();
    returnButton->SetFocus();
}

void ExamChoiceDialog::SelectionChanged() {
    // The toolkit reports a click on the entry already chosen as a selection
    // too; only a change counts.
    const int selection = answerRadioBox->GetSelection();
    if (selection == handledSelection) return;
    handledSelection = selection;
    if (testingMode != 0) return;  // a review only shows what was chosen
    // Going back to No Selection disables all three navigation buttons until an answer is picked
    // again.
    if (selection == 0) {
        previousButton->Disable();
        nextButton->Disable();
        gradeTestButton->Disable();
        return;
    }
    previousButton->Enable(!IsFirst());
    nextButton->Enable(!IsLast());
    // Grading is offered only on the last question.
    gradeTestButton->Enable(IsLast());
}

// Passes the current radio selection along with an empty string.
void ExamChoiceDialog::EndChoiceShowing(int action) { EndShowing(action, answerRadioBox->GetSelection(), wxString()); }
