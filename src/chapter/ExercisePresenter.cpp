/*
 * Shared body of the three exercise dialogs, which take one exercise item through a timed step
 * machine. Construct sets up the timer, the pauses from the exercise header, the window and its
 * controls, and then the pronunciation player, in that order. UpdateDisplay takes the current item
 * and, when its recording exists, starts the steps and a 250 ms repeating timer whose ticks reach
 * the steps through TickSequence. The step machine calls back through the private host overrides
 * to play, poll playback, fill boxes and enable Continue. Continue ends the modal run so the next
 * item can come, and Return ends the session.
 */
#include "chapter/ExercisePresenter.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "media/Clock.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"
#include "widgets/WideWindowId.h"

// The step machine is made for the skill with this object as its host, so its callbacks land in
// the overrides below; the player is not made until Construct.
ExercisePresenter::ExercisePresenter(const PresenterTraits& presenterTraits)
    : traits(presenterTraits), steps(MakeExerciseSteps(presenterTraits.skill, *this)) {}

ExercisePresenter::~ExercisePresenter() {
    player.reset();  // the media control goes first, then the timer
    timer.Stop();
}

void ExercisePresenter::Construct(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style) {
    timer.SetOwner(this, traits.timerId);
    // Without an exercise header the pauses come from a setting of 0.
    const ExercisePauses pauses = PausesFor(exHdr ? exHdr->exercisePause : 0);
    shortPause = pauses.shortPause;
    longPause = pauses.longPause;
    CreatePresenter(parent, id, caption, pos, size, style);

    PlayerOptions options;
    options.mediaId = id;
    options.timerId = wxID_ANY;  // the sequence ticks on the presenter's own timer
    options.preparation = Preparation::ExistenceTest;
    options.messageText = traits.missingRecording;
    options.messageCaption = traits.missingRecording;
    // The player polls at the same 250 ms as the sequence ticks.
    options.pollInterval = kTickInterval;
    // Made only after the window exists, since the player takes this dialog as its parent.
    player = std::make_unique<PronunciationPlayer>(this, std::move(options));
}

bool ExercisePresenter::CreatePresenter(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                        const wxSize& size, long style) {
    // BuildControls runs as the callback of the shared creation helper, and that helper's result
    // is returned as is.
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { BuildControls(); });
}

void ExercisePresenter::BuildControls() {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto addLine = [&] {
        top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                 wxGROW | wxALL, 5);
    };

    top->Add(5, 2, 0, across, 5);

    // Each control is created with kCreationId and then given its presenter-specific id from
    // traits through WithId, so one layout serves all three presenters.
    thaiText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70),
                                     wxTE_READONLY | wxTE_CENTRE | wxSIMPLE_BORDER),
                      traits.thaiId);
    thaiText->SetFont(ThaiFont(28));
    top->Add(thaiText, 0, across, 5);
    addLine();

    top->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(traits.instructions)), 0, across, 5);
    addLine();

    auto* volume = new wxStaticText(this, wxID_STATIC,
                                    _("Please ensure you have the volume turned up sufficiently so you can\n"
                                      "hear the Thai speaker clearly pronounce each word or phrase."));
    volume->SetForegroundColour(wxColour(0, 0, 255));
    top->Add(volume, 0, across, 5);
    addLine();

    // Without these rows phonicsText and meaningText stay null, which Show and ContinueItem check
    // before touching them.
    if (traits.phonicsId != wxID_NONE) {
        phonicsText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                            wxTE_READONLY | wxTE_CENTRE),
                             traits.phonicsId);
        top->Add(phonicsText, 0, wxGROW | wxALL, 5);
        top->Add(new wxStaticText(this, wxID_STATIC, _("English Phonics")), 0, across, 5);
        meaningText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(-1, 50),
                                            wxTE_MULTILINE | wxTE_READONLY),
                             traits.meaningId);
        top->Add(meaningText, 0, wxGROW | wxALL, 5);
        top->Add(new wxStaticText(this, wxID_STATIC, _("Word or Phrase Meaning")), 0, across, 5);
        addLine();
    }

    continueButton = WithId(new wxButton(this, kCreationId, _("Continue")), traits.continueId);
    top->Add(continueButton, 0, wxGROW | wxALL, 5);
    returnButton = WithId(new wxButton(this, kCreationId, _("Return")), traits.returnId);
    returnButton->SetDefault();
    returnButton->SetFocus();
    top->Add(returnButton, 0, wxGROW | wxALL, 5);
}

void ExercisePresenter::UpdateDisplay() {
    // The global item is copied, so the dialog keeps showing this item even if the global changes
    // before the next UpdateDisplay.
    item = exerciseItem;
    // Continue, which may hold the focus since it was pressed, goes off: the
    // default button takes the focus rather than the read-only Thai box, to
    // which the toolkit would hand it.
    returnButton->SetFocus();
    continueButton->Disable();
    // The step machine is readied before it begins; a missing recording leaves it prepared but
    // never started.
    steps->PrepareItem();
    // A null item, no player or a recording that fails the existence test all take the
    // missing-recording path below.
    if (item && player && player->PrepareExisting(item->pronounciationFile)) {
        steps->Begin({shortPause, longPause});
        timer.Start(kTickInterval, wxTIMER_CONTINUOUS);
        return;
    }
    ReportMissingRecording();
}

void ExercisePresenter::ReportMissingRecording() {
    timer.Stop();  // no tick while the message is up
    const wxString missing = traits.missingRecording;
    wxMessageBox(missing, missing, wxOK | wxCENTRE, nullptr);
    // Return follows the message, so the session ends rather than showing an item that has no
    // sound.
    ReturnFromExercises();
}

void ExercisePresenter::ContinueItem() {
    timer.Stop();
    // The steps go back to their start and the boxes are emptied, so the next UpdateDisplay begins
    // from a clean dialog.
    steps->Restart();
    for (wxTextCtrl* box : {thaiText, phonicsText, meaningText})
        if (box) box->Clear();
    // The learner can press Continue only while the item is shown.
    if (IsModal()) EndModal(0);
}

void ExercisePresenter::ReturnFromExercises() {
    timer.Stop();  // no tick may step a dialog that is going
    // Clearing the flag ends the session loop; it also makes that loop skip ShowModal when this
    // runs from inside UpdateDisplay.
    continueWithExercises = false;
    Destroy();
}

time_t ExercisePresenter::Now() { return ClockSeconds(); }

// -1 without an exercise header.
int ExercisePresenter::AdvanceMode() { return exHdr ? exHdr->exerciseMode : -1; }

void ExercisePresenter::Play() { player->Play(); }

// A recording that the back end finds it cannot play counts as missing.
bool ExercisePresenter::PlaybackOver() {
    // While sound is still playing the step machine must keep waiting; a stopped and playable
    // recording means playback is done.
    if (!player->IsStopped()) return false;
    if (!player->IsUnplayable()) return true;
    // The step machine gets false here, so it does not advance after the dialog has begun to go.
    ReportMissingRecording();
    return false;
}

void ExercisePresenter::Show(ExerciseBox box) {
    // Before any item is set, no box is filled.
    if (!item) return;
    switch (box) {
        case ExerciseBox::Thai:
            thaiText->SetValue(item->thaiString);
            break;
        case ExerciseBox::Phonics:
            // Presenters built without the phonics rows simply skip the Phonics and Meaning boxes.
            if (phonicsText) phonicsText->SetValue(item->englishPhonics);
            break;
        case ExerciseBox::Meaning:
            if (meaningText) meaningText->SetValue(item->englishDefinition);
            break;
    }
}

void ExercisePresenter::EnableContinue() { continueButton->Enable(); }
