/*
 * Shows one writing question of a finished test for review: the answer typed during the test sits
 * above the expected Thai text, the answer box turns green when the two match exactly and red
 * otherwise, and the recording can be played. GradeTest creates the dialog once per review and
 * calls UpdateDisplay before each modal showing. The four buttons and the close box all end a
 * showing through EndReviewShowing, which passes the chosen action and the answer box's text to
 * EndShowing. Each timer tick polls the player.
 */
#include "testing/ExamWritingSkillsReview.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "content/Globals.h"
#include "testing/core/Exam.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExamWritingSkillsReview, wxDialog);

wxBEGIN_EVENT_TABLE(ExamWritingSkillsReview, ExamWritingDialog)
    EVT_BUTTON(ID_WORDORPHRASEBTN33, ExamWritingSkillsReview::OnWordorphrasebtn20Click)
    EVT_BUTTON(ID_PREVIOUS33, ExamWritingSkillsReview::OnPrevious20Click)
    EVT_BUTTON(ID_NEXT33, ExamWritingSkillsReview::OnNext20Click)
    EVT_BUTTON(ID_GRADETEST33, ExamWritingSkillsReview::OnGradeTest20Click)
    EVT_BUTTON(ID_RETURN33, ExamWritingSkillsReview::OnReturn20Click)
    EVT_CLOSE(ExamWritingSkillsReview::OnCloseEvent)
    EVT_TIMER(ID_TIMER33, ExamWritingSkillsReview::OnTimerEvent)
wxEND_EVENT_TABLE()

ExamWritingSkillsReview::ExamWritingSkillsReview() = default;

ExamWritingSkillsReview::ExamWritingSkillsReview(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // The same id is passed twice, as the header's enum notes: once for the timer, whose ticks the
    // EVT_TIMER entry for ID_TIMER33 routes to OnTimerEvent, and once for the media control.
    CreateWritingPlayer(ID_TIMER33, ID_TIMER33, "Pronounciation File Not Found.");
}

ExamWritingSkillsReview::~ExamWritingSkillsReview() = default;

bool ExamWritingSkillsReview::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style) {
    // The control pointers stay null from here until CreateQuestionDialog builds the controls.
    questionLabel = nullptr;
    playButton = nullptr;
    descriptionText = yourAnswerText = correctAnswerText = nullptr;
    previousButton = nextButton = gradeTestButton = returnButton = nullptr;
    return CreateQuestionDialog(parent, id, caption, pos, size, style);
}

void ExamWritingSkillsReview::CreateControls() {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    AddDescription(top, ID_WORDORPHRASEBTN33);

    // Plain boxes: the review maps no keys.
    yourAnswerText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70), wxTE_CENTRE),
               ID_YOURANSWERTEXT33);
    UseAnswerLook(yourAnswerText);
    top->Add(yourAnswerText, 0, wxEXPAND | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("Your answer is displayed above - The correct answer is displayed below")),
             0, across, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("(GREEN = Correct, RED = Incorrect)")), 0, across, 5);
    correctAnswerText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70), wxTE_CENTRE),
               ID_CORRECTANSWERTEXT33);
    UseAnswerLook(correctAnswerText);
    top->Add(correctAnswerText, 0, wxEXPAND | wxALL, 5);

    AddBlanksHint(top);
    // ID_PREVIOUS33 is the row's first id; the enum keeps the Previous, Next, Grade Test and
    // Return ids consecutive from there, 330004 to 330007, and the event table binds each of them.
    AddButtonRow(top, across, ID_PREVIOUS33, 100, wxALIGN_CENTER | wxALL, wxALIGN_CENTER | wxALL);
    // No button is the default here, and GTK would give the focus to the
    // play button: Return takes it, as in the other reviews.
    returnButton->SetFocus();
}

// Reads the question through Shown() each time, so it must run before every ShowModal, once ceq
// names the question to show. Grade Test stays disabled throughout the review; Previous is off on
// the first question and Next on the last.
void ExamWritingSkillsReview::UpdateDisplay() {
    const examQuestion& question = Shown();
    ShowDescription();
    gradeTestButton->Disable();
    previousButton->Enable(!IsFirst());
    nextButton->Enable(!IsLast());
    // answer holds the text typed in the test, which Exam::EndShowing stores for writing
    // questions; choiceA holds the item's Thai string, which LoadWritingItem puts there. A typed
    // "abc " against an expected "abc" shows red, because the trailing space is kept.
    yourAnswerText->ChangeValue(question.answer);
    correctAnswerText->ChangeValue(question.choiceA);
    // The comparison the test was graded by: exact, nothing trimmed.
    yourAnswerText->SetBackgroundColour(Named(AnsweredCorrectly(question) ? "GREEN" : "RED"));
    ShowRecording();
}

// The selection is always 0 for a writing question; the answer handed on is the box's current
// text.
void ExamWritingSkillsReview::EndReviewShowing(int action) { EndShowing(action, 0, yourAnswerText->GetValue()); }

void ExamWritingSkillsReview::OnWordorphrasebtn20Click(wxCommandEvent&) { player->PlayPressed(); }
void ExamWritingSkillsReview::OnPrevious20Click(wxCommandEvent&) { EndReviewShowing(EXAM_ACTION_PREVIOUS); }
void ExamWritingSkillsReview::OnNext20Click(wxCommandEvent&) { EndReviewShowing(EXAM_ACTION_NEXT); }
void ExamWritingSkillsReview::OnGradeTest20Click(wxCommandEvent&) { EndReviewShowing(EXAM_ACTION_GRADE); }
void ExamWritingSkillsReview::OnReturn20Click(wxCommandEvent&) { EndReviewShowing(EXAM_ACTION_RETURN); }
void ExamWritingSkillsReview::OnTimerEvent(wxTimerEvent&) { player->Poll(); }

// Closing the window is handled as a press of Return, and the close event is not skipped here.
void ExamWritingSkillsReview::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent none(wxEVT_NULL, 0);
    OnReturn20Click(none);
}
