/*
 * Runs the recognition-and-meaning skill on ExercisePresenter. It is the only presenter whose
 * kTraits fills the phonics and meaning slots, so the base has two extra text controls to use. The
 * button, close and timer handlers only forward to the base's ContinueItem, ReturnFromExercises
 * and TickSequence.
 */
#include "chapter/ExercisesRecognitionAndMeaning.h"

wxIMPLEMENT_DYNAMIC_CLASS(ExercisesRecognitionAndMeaning, wxDialog);

// Events that are not matched here are handled by ExercisePresenter's table.
wxBEGIN_EVENT_TABLE(ExercisesRecognitionAndMeaning, ExercisePresenter)
    EVT_BUTTON(ID_CONTINUE16, ExercisesRecognitionAndMeaning::OnContinue16Click)
    EVT_BUTTON(ID_RETURN16, ExercisesRecognitionAndMeaning::OnReturn16Click)
    EVT_CLOSE(ExercisesRecognitionAndMeaning::OnCloseEvent)
    EVT_TIMER(ID_TIMER16, ExercisesRecognitionAndMeaning::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// The slots follow the same order as in the other presenters, but here the phonics and meaning
// slots carry real control ids rather than wxID_NONE. The two strings are the instructions and the
// not-found message.
const PresenterTraits kTraits{
    ExerciseSteps::kRecognition,
    ExercisesRecognitionAndMeaning::ID_THAITEXT16,
    ExercisesRecognitionAndMeaning::ID_CONTINUE16,
    ExercisesRecognitionAndMeaning::ID_RETURN16,
    ExercisesRecognitionAndMeaning::ID_TIMER16,
    ExercisesRecognitionAndMeaning::ID_PHONICSTEXT16,
    ExercisesRecognitionAndMeaning::ID_MEANINGTEXT16,
    "Each word or phrase is displayed for a brief duration.  Pronounce it aloud and also say it's meaning aloud.  "
    "At the end\n"
    "of the specified duration, the word or phrase is pronounced by the Thai speaker.  The English phonics and the "
    "meaning\n"
    "of the word or phrase are also displayed.",
    "Pronounciation File Not Found.",
};
}  // namespace

// This is the two-step form for dynamic creation: traits are set, and the window waits for Create.
ExercisesRecognitionAndMeaning::ExercisesRecognitionAndMeaning() : ExercisePresenter(kTraits) {}

ExercisesRecognitionAndMeaning::ExercisesRecognitionAndMeaning(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                               const wxPoint& pos, const wxSize& size, long style)
    : ExercisePresenter(kTraits) {
    // Creates the window straight away through the base, with the same traits as the default
    // constructor.
    Construct(parent, id, caption, pos, size, style);
}

bool ExercisesRecognitionAndMeaning::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                            const wxPoint& pos, const wxSize& size, long style) {
    return CreatePresenter(parent, id, caption, pos, size, style);
}

void ExercisesRecognitionAndMeaning::CreateControls() { BuildControls(); }

void ExercisesRecognitionAndMeaning::OnContinue16Click(wxCommandEvent&) { ContinueItem(); }

void ExercisesRecognitionAndMeaning::OnReturn16Click(wxCommandEvent&) { ReturnFromExercises(); }

// Closing the window is handled as a Return click. The unskipped close event keeps the default
// close handling from running.
void ExercisesRecognitionAndMeaning::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturn16Click(event);
}

void ExercisesRecognitionAndMeaning::OnTimerEvent(wxTimerEvent&) { TickSequence(); }

// Every resource name gives a null bitmap; icons likewise come back null.
wxBitmap ExercisesRecognitionAndMeaning::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ExercisesRecognitionAndMeaning::GetIconResource(const wxString&) { return wxNullIcon; }

bool ExercisesRecognitionAndMeaning::ShowToolTips() { return true; }
