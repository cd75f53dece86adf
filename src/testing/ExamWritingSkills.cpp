/*
 * Builds and drives the writing question, where the learner types the Thai for an English
 * description. UpdateDisplay fills the description, restores the stored answer, enables buttons by
 * position and tests for the recording. Each button hands the typed text to EndShowing through
 * EndWritingShowing; Previous and Next clear the box first. Two deferred caret moves stop a
 * focused answer from being fully selected and then overwritten.
 */
#include "testing/ExamWritingSkills.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "content/Globals.h"
#include "testing/core/TestRecords.h"
#include "testing/wxTextCtrlHdlr.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExamWritingSkills, wxDialog);

wxBEGIN_EVENT_TABLE(ExamWritingSkills, ExamWritingDialog)
    EVT_BUTTON(ID_WORDORPHRASEBTN20, ExamWritingSkills::OnWordorphrasebtn20Click)
    EVT_BUTTON(ID_PREVIOUS20, ExamWritingSkills::OnPrevious20Click)
    EVT_BUTTON(ID_NEXT20, ExamWritingSkills::OnNext20Click)
    EVT_BUTTON(ID_GRADETEST20, ExamWritingSkills::OnGradeTest20Click)
    EVT_BUTTON(ID_RETURN20, ExamWritingSkills::OnReturn20Click)
    EVT_CLOSE(ExamWritingSkills::OnCloseEvent)
    EVT_TIMER(ID_TIMER20, ExamWritingSkills::OnTimerEvent)
wxEND_EVENT_TABLE()

ExamWritingSkills::ExamWritingSkills() = default;

ExamWritingSkills::ExamWritingSkills(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // Runs after Create, so playButton exists when the player is made; the same id is passed as
    // media id and timer id.
    CreateWritingPlayer(ID_TIMER20, ID_TIMER20, "Pronounciation File Not Found");
}

ExamWritingSkills::~ExamWritingSkills() = default;

bool ExamWritingSkills::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    questionLabel = nullptr;
    playButton = nullptr;
    descriptionText = nullptr;
    answerText = nullptr;
    previousButton = nextButton = gradeTestButton = returnButton = nullptr;
    return CreateQuestionDialog(parent, id, caption, pos, size, style);
}

void ExamWritingSkills::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    AddDescription(top, ID_WORDORPHRASEBTN20);

    answerText = WithId(new wxTextCtrlHdlr(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70),
                                           wxTE_CENTRE, wxDefaultValidator, wxTextCtrlNameStr),
                        ID_ANSWERTEXT20);
    UseAnswerLook(answerText);
    // Bound here rather than in the event table, and only on the answer box.
    answerText->Bind(wxEVT_SET_FOCUS, &ExamWritingSkills::OnAnswerFocus, this);
    top->Add(answerText, 0, wxEXPAND | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Write the Thai word or phrase for the description shown above.")),
             0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    AddBlanksHint(top);
    // The button ids run on from ID_PREVIOUS20, one per button.
    AddButtonRow(top, wxALIGN_CENTER_HORIZONTAL | wxALL, ID_PREVIOUS20, 100, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL,
                 wxALIGN_CENTER | wxALL);
}

void ExamWritingSkills::UpdateDisplay() {
    ShowDescription();
    // Shows the answer stored for this question, so coming back to a question brings back what was
    // typed.
    answerText->ChangeValue(Shown().answer);
    // For question 1 of 1, Previous and Next are disabled and only Grade Test is enabled.
    previousButton->Enable(!IsFirst());
    // The last question can be graded whether or not anything was typed.
    nextButton->Enable(!IsLast());
    gradeTestButton->Enable(IsLast());
    answerText->SetFocus();
    // Focusing selects the whole text here; a learner coming back to an
    // answer goes on typing after it rather than over it.
    CallAfter([this] { answerText->SetInsertionPointEnd(); });
    soundFileFound = false;
    answerText->SetMode(1);
    ShowRecording();
}

void ExamWritingSkills::OnAnswerFocus(wxFocusEvent& event) {
    event.Skip();
    // The toolkit selects the whole text of a box that takes the focus once
    // this event is handled; the learner's next key would replace the answer.
    CallAfter([this] {
        long from = 0, to = 0;
        answerText->GetSelection(&from, &to);
        // With "abc" fully selected, from is 0 and to is 3, the last position, so the caret goes
        // to the end. An empty box has from equal to to, and a partial selection does not start at
        // 0 and reach the end, so both are left alone.
        if (from == 0 && from != to && to == answerText->GetLastPosition()) answerText->SetInsertionPointEnd();
    });
}

void ExamWritingSkills::EndWritingShowing(int action, bool emptyAfter) {
    const wxString typed = answerText->GetValue();  // whole, blanks included
    // Previous and Next clear the box once the text is saved; Grade Test and Return keep it.
    if (emptyAfter) answerText->Clear();
    // A writing question has no radio box, so the selection passed is always 0.
    EndShowing(action, 0, typed);
}

void ExamWritingSkills::OnWordorphrasebtn20Click(wxCommandEvent&) {
    player->PlayPressed();
    answerText->SetFocus();  // the learner goes on typing
}
void ExamWritingSkills::OnPrevious20Click(wxCommandEvent&) { EndWritingShowing(EXAM_ACTION_PREVIOUS, true); }
void ExamWritingSkills::OnNext20Click(wxCommandEvent&) { EndWritingShowing(EXAM_ACTION_NEXT, true); }
void ExamWritingSkills::OnGradeTest20Click(wxCommandEvent&) { EndWritingShowing(EXAM_ACTION_GRADE, false); }
void ExamWritingSkills::OnReturn20Click(wxCommandEvent&) { EndWritingShowing(EXAM_ACTION_RETURN, false); }
void ExamWritingSkills::OnTimerEvent(wxTimerEvent&) { player->Poll(); }

// Closing acts exactly like Return, so the answer is kept and the modal loop ends.
void ExamWritingSkills::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent none(wxEVT_NULL, 0);
    OnReturn20Click(none);
}
