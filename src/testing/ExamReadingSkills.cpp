/*
 * Builds and drives the reading question. The dialog shows a disabled Thai word box, a prompt,
 * four English choice boxes in a two-row grid, the shared answer radio box and the button row.
 * ShowItem fills only the Thai word. Everything else about display and ending a showing is in
 * ExamChoiceDialog, which the radio box and the four buttons reach through this file's handlers.
 * This dialog makes no player, so Player() returns null for it.
 */
#include "testing/ExamReadingSkills.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/Globals.h"
#include "testing/core/TestRecords.h"
#include "widgets/Fonts.h"
#include "widgets/TextFit.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExamReadingSkills, wxDialog);

wxBEGIN_EVENT_TABLE(ExamReadingSkills, ExamChoiceDialog)
    EVT_RADIOBOX(ID_SELECTIONRB18, ExamReadingSkills::OnRadioboxSelected)
    EVT_BUTTON(ID_PREVIOUS18, ExamReadingSkills::OnPrevious18Click)
    EVT_BUTTON(ID_NEXT18, ExamReadingSkills::OnNext18Click)
    EVT_BUTTON(ID_GRADETEST18, ExamReadingSkills::OnGradeTest18Click)
    EVT_BUTTON(ID_RETURN18, ExamReadingSkills::OnReturn18Click)
    EVT_CLOSE(ExamReadingSkills::OnCloseEvent)
wxEND_EVENT_TABLE()

namespace {
// Review shows green text on a black radio box, and the choices are emptied first.
ExamChoiceDialog::ReviewLook ReadingReview() {
    return {"The correct answer is highlighted below.  (GREEN = Correct, RED = Incorrect)",
            wxTheColourDatabase->Find("BLACK"), wxTheColourDatabase->Find("GREEN"), true};
}
}  // namespace

// Creates no window; the full constructor calls Create.
ExamReadingSkills::ExamReadingSkills() : ExamChoiceDialog(ReadingReview()) {}

ExamReadingSkills::ExamReadingSkills(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
    : ExamChoiceDialog(ReadingReview()) {
    Create(parent, id, caption, pos, size, style);
}

ExamReadingSkills::~ExamReadingSkills() = default;

bool ExamReadingSkills::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    questionLabel = nullptr;
    thaiWordText = nullptr;
    promptText = nullptr;
    choiceAText = choiceBText = choiceCText = choiceDText = nullptr;
    answerRadioBox = nullptr;
    previousButton = nextButton = gradeTestButton = returnButton = nullptr;
    return CreateQuestionDialog(parent, id, caption, pos, size, style);
}

void ExamReadingSkills::CreateControls() {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    const int centred = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL;

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    questionLabel = new wxStaticText(this, wxID_STATIC, _("Question xx of yy"));
    top->Add(questionLabel, 0, across, 5);

    // The id is set after construction through WithId. Disabling the box keeps the learner from
    // focusing or editing the word.
    thaiWordText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70),
                                         wxTE_READONLY | wxTE_CENTRE),
                          ID_THAIWORDTEXT18);
    thaiWordText->SetFont(ThaiFont(28));
    KeepTextWhole(thaiWordText);
    thaiWordText->Disable();
    top->Add(thaiWordText, 0, across, 5);

    top->Add(new wxStaticText(this, wxID_STATIC, _("Thai Word or Phrase")), 0, across, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, 5);

    promptText = new wxStaticText(this, wxID_STATIC,
                                  _("What best describes the meaning of the word or phrase displayed above?"));
    top->Add(promptText, 0, across, 5);
    top->Add(5, 5, 0, across, 5);

    // Two rows of five cells. Slot 0 adds A and its box. Slot 1 adds the 20-wide spacer, then B
    // and its box, which fills row one. Slots 2 and 3 fill row two the same way with C and D.
    auto* grid = new wxFlexGridSizer(2, 5, 0, 0);
    top->Add(grid, 0, across, 5);
    wxTextCtrl** boxes[] = {&choiceAText, &choiceBText, &choiceCText, &choiceDText};
    const wxString letters[] = {_("A"), _("B"), _("C"), _("D")};
    for (int slot = 0; slot < 4; ++slot) {
        if (slot % 2 == 1) grid->Add(20, 5, 0, centred, 5);
        grid->Add(new wxStaticText(this, wxID_STATIC, letters[slot]), 0, centred, 5);
        *boxes[slot] = KeepTextWhole(WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition,
                                                           wxSize(250, 45), wxTE_RICH | wxTE_MULTILINE | wxTE_READONLY),
                                            ID_CHOICEATEXT18 + slot));
        grid->Add(*boxes[slot], 0, centred, 5);
    }

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, 5);
    AddAnswerRadioBox(top, ID_SELECTIONRB18);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, 5);

    // The button ids run from 180007 to 180010, and the spacer is 50 wide.
    AddButtonRow(top, across, ID_PREVIOUS18, 50, centred, centred);
    // Enter in the dialog presses Return, which ends the showing with EXAM_ACTION_RETURN.
    returnButton->SetDefault();
}

// ChangeValue sends no text-change event.
void ExamReadingSkills::ShowItem() { thaiWordText->ChangeValue(Shown().item->thaiString); }

void ExamReadingSkills::OnRadioboxSelected(wxCommandEvent&) { SelectionChanged(); }
void ExamReadingSkills::OnPrevious18Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_PREVIOUS); }
void ExamReadingSkills::OnNext18Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_NEXT); }
void ExamReadingSkills::OnGradeTest18Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_GRADE); }
void ExamReadingSkills::OnReturn18Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_RETURN); }

// Closing acts exactly like Return; the event is not skipped, so the window stays and only the
// modal loop ends.
void ExamReadingSkills::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent none(wxEVT_NULL, 0);
    OnReturn18Click(none);
}
