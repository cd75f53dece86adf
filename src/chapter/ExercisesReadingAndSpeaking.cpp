/*
 * Runs the reading-and-speaking skill as a thin dialog over ExercisePresenter. Everything specific
 * to this skill is in kTraits. Continue maps to ContinueItem, Return and closing the window map to
 * ReturnFromExercises, and ticks from ID_TIMER15 map to TickSequence.
 */
#include "chapter/ExercisesReadingAndSpeaking.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExercisesReadingAndSpeaking, wxDialog);

// Events this table does not list are looked up in ExercisePresenter's table.
wxBEGIN_EVENT_TABLE(ExercisesReadingAndSpeaking, ExercisePresenter)
    EVT_BUTTON(ID_CONTINUE15, ExercisesReadingAndSpeaking::OnContinue15Click)
    EVT_BUTTON(ID_RETURN15, ExercisesReadingAndSpeaking::OnReturn15Click)
    EVT_CLOSE(ExercisesReadingAndSpeaking::OnCloseEvent)
    EVT_TIMER(ID_TIMER15, ExercisesReadingAndSpeaking::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// The slots are in the same order as in the other two presenters, with ExerciseSteps::kReading as
// the step. The phonics and meaning slots get wxID_NONE because this dialog shows only the Thai
// text.
const PresenterTraits kTraits{
    ExerciseSteps::kReading,
    ExercisesReadingAndSpeaking::ID_THAITEXT15,
    ExercisesReadingAndSpeaking::ID_CONTINUE15,
    ExercisesReadingAndSpeaking::ID_RETURN15,
    ExercisesReadingAndSpeaking::ID_TIMER15,
    wxID_NONE,
    wxID_NONE,
    "Each word or phrase is displayed on the screen for a short duration.  Pronounce each word or phrase before it "
    "is\n"
    "pronounced by the Thai speaker so you can verify your pronounication.",
    "Pronounciation File Not Found.",
};
}  // namespace

// Builds no window; Create must follow before the dialog can be shown.
ExercisesReadingAndSpeaking::ExercisesReadingAndSpeaking() : ExercisePresenter(kTraits) {}

ExercisesReadingAndSpeaking::ExercisesReadingAndSpeaking(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                         const wxPoint& pos, const wxSize& size, long style)
    : ExercisePresenter(kTraits) {
    // Builds the window at once with the default style, which for this dialog includes
    // wxSIMPLE_BORDER.
    Construct(parent, id, caption, pos, size, style);
}

bool ExercisesReadingAndSpeaking::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style) {
    return CreatePresenter(parent, id, caption, pos, size, style);
}

void ExercisesReadingAndSpeaking::CreateControls() { BuildControls(); }

void ExercisesReadingAndSpeaking::OnContinue15Click(wxCommandEvent&) { ContinueItem(); }

void ExercisesReadingAndSpeaking::OnReturn15Click(wxCommandEvent&) { ReturnFromExercises(); }

// Routes the close through the Return handler with an empty event. Because Skip is not called,
// wxWidgets' own close handling is left out.
void ExercisesReadingAndSpeaking::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturn15Click(event);
}

void ExercisesReadingAndSpeaking::OnTimerEvent(wxTimerEvent&) { TickSequence(); }

// Any resource name yields a null bitmap; the icon lookup below likewise yields a null icon.
wxBitmap ExercisesReadingAndSpeaking::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ExercisesReadingAndSpeaking::GetIconResource(const wxString&) { return wxNullIcon; }

bool ExercisesReadingAndSpeaking::ShowToolTips() { return true; }
