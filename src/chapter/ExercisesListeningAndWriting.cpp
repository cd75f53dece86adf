/*
 * Runs the listening-and-writing skill as a dialog built on ExercisePresenter. The only data
 * specific to this skill is kTraits, which both constructors hand to the base. Continue goes to
 * ContinueItem, Return and window close both go to ReturnFromExercises, and each tick of
 * ID_TIMER14 goes to TickSequence.
 */
#include "chapter/ExercisesListeningAndWriting.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExercisesListeningAndWriting, wxDialog);

// Any event this table does not match falls through to ExercisePresenter's table.
wxBEGIN_EVENT_TABLE(ExercisesListeningAndWriting, ExercisePresenter)
    EVT_BUTTON(ID_CONTINUE14, ExercisesListeningAndWriting::OnContinue14Click)
    EVT_BUTTON(ID_RETURN14, ExercisesListeningAndWriting::OnReturn14Click)
    EVT_CLOSE(ExercisesListeningAndWriting::OnCloseEvent)
    EVT_TIMER(ID_TIMER14, ExercisesListeningAndWriting::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// The recognition dialog passes its phonics and meaning ids in the two wxID_NONE slots; this
// dialog has neither control. The two strings are the instructions and the not-found message.
const PresenterTraits kTraits{
    ExerciseSteps::kListening,
    ExercisesListeningAndWriting::ID_THAITEXT14,
    ExercisesListeningAndWriting::ID_CONTINUE14,
    ExercisesListeningAndWriting::ID_RETURN14,
    ExercisesListeningAndWriting::ID_TIMER14,
    wxID_NONE,
    wxID_NONE,
    "In these exercises, each word or phrase is repeated three times.  After the third time, it is displayed so "
    "you can see\n"
    "how it is written.  In order to make the most of these exercises, you should pronounce each word or phrase as "
    "you\n"
    "hear it aloud, and also try to write it using the correct Thai script.  When the word or is displayed, "
    "compare it against\n"
    "what you wrote to check your accuracy.",
    "Pronounciation File Not Found",
};
}  // namespace

// This is the two-step form: it sets the traits but creates no window until Create is called,
// which is what dynamic creation by class name needs.
ExercisesListeningAndWriting::ExercisesListeningAndWriting() : ExercisePresenter(kTraits) {}

ExercisesListeningAndWriting::ExercisesListeningAndWriting(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                           const wxPoint& pos, const wxSize& size, long style)
    : ExercisePresenter(kTraits) {
    // Only this constructor builds the window at once, using the same traits as the default one.
    Construct(parent, id, caption, pos, size, style);
}

bool ExercisesListeningAndWriting::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                          const wxSize& size, long style) {
    return CreatePresenter(parent, id, caption, pos, size, style);
}

void ExercisesListeningAndWriting::CreateControls() { BuildControls(); }

void ExercisesListeningAndWriting::OnContinue14Click(wxCommandEvent&) { ContinueItem(); }

void ExercisesListeningAndWriting::OnReturn14Click(wxCommandEvent&) { ReturnFromExercises(); }

// Closing the window takes the same path as Return. The close event is not skipped, so the default
// close handling never runs.
void ExercisesListeningAndWriting::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturn14Click(event);
}

void ExercisesListeningAndWriting::OnTimerEvent(wxTimerEvent&) { TickSequence(); }

// No images are looked up; every name gives a null bitmap, and GetIconResource below does the same
// for icons.
wxBitmap ExercisesListeningAndWriting::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ExercisesListeningAndWriting::GetIconResource(const wxString&) { return wxNullIcon; }

bool ExercisesListeningAndWriting::ShowToolTips() { return true; }
