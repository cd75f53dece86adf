/*
 * Builds and drives the hearing question. The visible parts are a play button, a prompt, four
 * read-only Thai choice boxes with their letter captions, the shared answer radio box and the
 * button row. The event table sends the play button to the player, timer ticks to Poll, and radio
 * box changes to SelectionChanged. The four buttons and closing the window all go to
 * EndChoiceShowing with an action code. The constructor must call Create before CreatePlayer,
 * because CreateControls is what sets playButton.
 */
#include "testing/ExamHearingSkills.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "testing/core/TestRecords.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/TextFit.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExamHearingSkills, wxDialog);

wxBEGIN_EVENT_TABLE(ExamHearingSkills, ExamChoiceDialog)
    EVT_BUTTON(ID_THAIWORDORPHRASE19, ExamHearingSkills::OnThaiwordorphrase19Click)
    EVT_RADIOBOX(ID_SELECTIONRB19, ExamHearingSkills::OnSelectionrb19Selected)
    EVT_BUTTON(ID_PREVIOUS19, ExamHearingSkills::OnPrevious19Click)
    EVT_BUTTON(ID_NEXT19, ExamHearingSkills::OnNext19Click)
    EVT_BUTTON(ID_GRADETEST19, ExamHearingSkills::OnGradeTest19Click)
    EVT_BUTTON(ID_RETURN19, ExamHearingSkills::OnReturn19Click)
    EVT_CLOSE(ExamHearingSkills::OnCloseEvent)
    EVT_TIMER(ID_TIMER19, ExamHearingSkills::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// The foreground is a default-constructed, invalid wxColour, so review leaves the radio box's text
// colour as it is. The choices are not emptied first.
ExamChoiceDialog::ReviewLook HearingReview() {
    return {"The correct answer is highlighted below (GREEN = Correct, RED = Incorrect)",
            wxTheColourDatabase->Find("BLUE"), wxColour(), false};
}
}  // namespace

// Creates no window and no player; only the full constructor makes both.
ExamHearingSkills::ExamHearingSkills() : ExamChoiceDialog(HearingReview()) {}

ExamHearingSkills::ExamHearingSkills(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
    : ExamChoiceDialog(HearingReview()) {
    // Creating first fills playButton, which CreatePlayer then registers with the player.
    Create(parent, id, caption, pos, size, style);
    pollInterval = 250;
    // The media control shares the play button's id; no media event is bound.
    CreatePlayer(ID_THAIWORDORPHRASE19, ID_TIMER19, playButton, "Pronounciation File Not Found", pollInterval);
}

ExamHearingSkills::~ExamHearingSkills() = default;

bool ExamHearingSkills::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    // Every control pointer is nulled before CreateControls assigns it, so a failed creation
    // leaves none pointing at an earlier window.
    questionLabel = nullptr;
    playButton = nullptr;
    promptText = nullptr;
    choiceAText = choiceBText = choiceCText = choiceDText = nullptr;
    answerRadioBox = nullptr;
    previousButton = nextButton = gradeTestButton = returnButton = nullptr;
    return CreateQuestionDialog(parent, id, caption, pos, size, style);
}

void ExamHearingSkills::CreateControls() {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    const int wide = wxEXPAND | wxALL;
    const int centred = wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL;

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    questionLabel = new wxStaticText(this, wxID_STATIC, _("Question xx of yy"));
    top->Add(questionLabel, 0, across, 5);
    top->Add(5, 5, 0, across, 5);

    // The id is set through WithId after construction, with the same id that CreatePlayer later
    // gives the media control.
    playButton =
        KeepTextWhole(WithId(new OwnColours<wxButton>(this, kCreationId, _("Click To Hear Thai Word Or Phrase"),
                                                      wxDefaultPosition, wxSize(-1, 30)),
                             ID_THAIWORDORPHRASE19));
    playButton->SetForegroundColour(wxColour(0, 255, 255));
    playButton->SetBackgroundColour(wxColour(128, 128, 192));
    top->Add(playButton, 0, wide, 5);
    top->Add(5, 5, 0, across, 5);

    promptText = new wxStaticText(
        this, wxID_STATIC,
        _("Select below the correct spelling of the Thai word or\nphrase you heard when clicking the button above."));
    top->Add(promptText, 0, across, 5);
    top->Add(5, 5, 0, across, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wide, 5);

    // Slot 0 to 3 gives ids ID_CHOICEATEXT19 + slot, that is 190002 to 190005, which matches the
    // enum. Each box's letter caption sits below the box.
    wxTextCtrl** boxes[] = {&choiceAText, &choiceBText, &choiceCText, &choiceDText};
    const wxString labels[] = {_("(A)"), _("(B)"), _("(C)"), _("(D)")};
    for (int slot = 0; slot < 4; ++slot) {
        auto* box = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 50),
                                          wxTE_READONLY | wxTE_CENTRE),
                           ID_CHOICEATEXT19 + slot);
        box->SetFont(ThaiFont(24));
        *boxes[slot] = KeepTextWhole(box);
        top->Add(box, 0, wide, 5);
        top->Add(new wxStaticText(this, wxID_STATIC, labels[slot]), 0, across, 5);
    }

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wide, 5);
    AddAnswerRadioBox(top, ID_SELECTIONRB19);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wide, 5);

    // The ids run on from ID_PREVIOUS19: 190007 to 190010 for Previous, Next, Grade Test and
    // Return, matching the event table.
    AddButtonRow(top, wide, ID_PREVIOUS19, 100, centred, centred);
}

// The flag is kept for SoundFileFound; it also loads the recording for the play button.
void ExamHearingSkills::ShowItem() { soundFileFound = PrepareRecording(); }

void ExamHearingSkills::OnThaiwordorphrase19Click(wxCommandEvent&) { player->PlayPressed(); }
void ExamHearingSkills::OnSelectionrb19Selected(wxCommandEvent&) { SelectionChanged(); }
void ExamHearingSkills::OnPrevious19Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_PREVIOUS); }
void ExamHearingSkills::OnNext19Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_NEXT); }
void ExamHearingSkills::OnGradeTest19Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_GRADE); }
void ExamHearingSkills::OnReturn19Click(wxCommandEvent&) { EndChoiceShowing(EXAM_ACTION_RETURN); }
// Each tick of ID_TIMER19 lets the player check on the playback it started.
void ExamHearingSkills::OnTimerEvent(wxTimerEvent&) { player->Poll(); }

// Closing acts exactly like Return. The close event is neither skipped nor vetoed, so the modal
// loop ends through EndChoiceShowing and the window is not destroyed here.
void ExamHearingSkills::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent none(wxEVT_NULL, 0);
    OnReturn19Click(none);
}
