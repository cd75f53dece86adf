/*
 * Implements what every question dialog shares. Creation goes through CreateDialogWindow, with the
 * subclass's CreateControls as the builder. The question, its number and the count are all read
 * from the global ceq. A showing ends by writing action, selection and answer back into ceq and
 * then leaving the modal loop. The dialog owns the PronunciationPlayer, so CreatePlayer has to run
 * before PrepareRecording or any handler that uses player.
 */
#include "testing/ExamDialogBase.h"

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "content/Globals.h"
#include "testing/core/TestRecords.h"
#include "widgets/DialogCreation.h"
#include "widgets/TextFit.h"
#include "widgets/WideWindowId.h"

namespace {
const wxString kMissingRecording = "Pronounciation File Not Found";
}

ExamDialogBase::~ExamDialogBase() {
    player.reset();  // the media control and the timer go before the dialog
}

bool ExamDialogBase::CreateQuestionDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                          const wxSize& size, long style) {
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

wxBitmap ExamDialogBase::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon ExamDialogBase::GetIconResource(const wxString&) { return wxNullIcon; }
bool ExamDialogBase::ShowToolTips() { return true; }

examQuestion& ExamDialogBase::Shown() { return *ceq->question; }
bool ExamDialogBase::IsFirst() { return ceq->questionNumber == 1; }
// In a one-question test IsFirst and IsLast are both true.
bool ExamDialogBase::IsLast() { return ceq->questionNumber == ceq->numQuestions; }

void ExamDialogBase::ShowCounter() {
    // With questionNumber 3 and numQuestions 12 this reads "Question 03 of 12"; numbers of 100 or
    // more print with all their digits.
    questionLabel->SetLabel(wxString::Format("Question %02d of %02d", ceq->questionNumber, ceq->numQuestions));
    Layout();  // the counter stays centred at its new width
}

void ExamDialogBase::EndShowing(int action, int selection, const wxString& answer) {
    ceq->action = action;
    ceq->selection = selection;
    ceq->answer = answer;
    // The modal return code is always 0, so the driver takes the outcome from ceq and not from
    // ShowModal.
    EndModal(0);
}

wxButton* ExamDialogBase::AddButton(wxSizer* sizer, wxWindowID id, const wxString& label, int flags) {
    auto* button =
        KeepTextWhole(WithId(new wxButton(this, kCreationId, label, wxDefaultPosition, wxSize(100, 30)), id));
    sizer->Add(button, 0, flags, 5);
    return button;
}

wxGridSizer* ExamDialogBase::AddButtonRow(wxSizer* top, int rowFlags, wxWindowID previousId, int spacerWidth,
                                          int previousFlags, int otherFlags) {
    // One row of five cells: Previous, Next, the spacer, Grade Test and Return, in that order of
    // Add calls.
    auto* row = new wxGridSizer(1, 5, 0, 0);
    top->Add(row, 0, rowFlags, 5);
    previousButton = AddButton(row, previousId, _("Previous"), previousFlags);
    nextButton = AddButton(row, previousId + 1, _("Next"), otherFlags);
    // The spacer is spacerWidth wide and 5 high, and it gets the otherFlags border.
    row->Add(spacerWidth, 5, 0, otherFlags, 5);
    gradeTestButton = AddButton(row, previousId + 2, _("Grade Test"), otherFlags);
    returnButton = AddButton(row, previousId + 3, _("Return"), otherFlags);
    return row;
}

void ExamDialogBase::CreatePlayer(wxWindowID mediaId, wxWindowID timerId, wxWindow* playButton,
                                  const wxString& messageCaption, int pollInterval) {
    PlayerOptions options;
    options.mediaId = mediaId;
    options.timerId = timerId;
    options.preparation = Preparation::ExistenceTest;
    options.buttons = {playButton};
    options.messageText = kMissingRecording;
    options.messageCaption = messageCaption;
    options.stopOnItemChange = false;
    options.pollInterval = pollInterval;
    player = std::make_unique<PronunciationPlayer>(this, options);
}

bool ExamDialogBase::PrepareRecording() {
    // Dereferences player, so CreatePlayer must have run first. The result is the player's ready
    // state after it has been given the item's pronunciation file.
    player->ShowItem(Shown().item->pronounciationFile);
    return player->IsReady();
}

// A name the colour database does not know gives back an invalid colour.
wxColour ExamDialogBase::Named(const char* name) { return wxTheColourDatabase->Find(name); }
