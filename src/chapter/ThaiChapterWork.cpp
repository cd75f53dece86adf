/*
 * Runs the modeless chapter window: a column of five buttons opens the chapter's notes or
 * vocabulary as modal dialogs, or runs a wizard and then the exercises or the self test. Both
 * wizard paths share RunSetUp, which makes the settings record in exHdr or stHdr, lets the wizard
 * fill it and frees it once the run is over. The constructor raises chapterWorkDialogEnabled. The
 * destructor raises chapterWorkDialogClosing and sends the parent a plain command event. Return
 * and the window's close box both end in Destroy.
 */
#include "chapter/ThaiChapterWork.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <functional>

#include "chapter/Exercises.h"
#include "chapter/ExercisesWizard.h"
#include "chapter/ThaiChapterNotes.h"
#include "chapter/ThaiVocabulary.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "testing/core/Exam.h"
#include "testing/testingWizard.h"
#include "widgets/DialogCreation.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiChapterWork, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiChapterWork, wxDialog)
    EVT_BUTTON(ID_CHAPTERNOTES9, ThaiChapterWork::OnChapterNotes9Click)
    EVT_BUTTON(ID_CHAPTERPHRASESANDSENTENCES9, ThaiChapterWork::OnChapterPhrasesAndSentences9Click)
    EVT_BUTTON(ID_EXERCISES9, ThaiChapterWork::OnExercises9Click)
    EVT_BUTTON(ID_PROGRESSTESTING9, ThaiChapterWork::OnProgressTesting9Click)
    EVT_BUTTON(ID_RETURN9, ThaiChapterWork::OnReturn9Click)
    EVT_CLOSE(ThaiChapterWork::OnCloseEvent)
wxEND_EVENT_TABLE()

namespace {
// The style the notes and vocabulary dialogs are opened with, equal to the default style of the
// constructors in the headers.
constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

// Both set-ups: the wizard fills a fresh record; a finished set-up runs
// when it chose a skill and gets the message when it chose none; the
// record and the wizard go in every case.
template <typename Wizard, typename Record, typename Chosen>
void RunSetUp(Wizard* wizard, Record*& record, Chosen chosen, const std::function<void()>& perform, const char* text,
              const char* caption) {
    // `record` refers to the caller's pointer, exHdr or stHdr, so the wizard and the run that
    // follows reach this fresh record through that pointer. The `{}` value-initialises it, giving
    // zero, false and null fields.
    record = new Record{};
    // A wizard that is cancelled skips both the run and the message, and still reaches the
    // clean-up below.
    if (wizard->Run()) {
        if (chosen(*record))
            perform();
        else
            wxMessageBox(text, caption, wxOK | wxCENTRE, nullptr);
    }
    // perform has already returned by this point, because Exercises and Exam do their work inside
    // that call. The record can therefore go, and the pointer is nulled so nothing later reads
    // freed memory through it.
    delete record;
    record = nullptr;
    delete wizard;
}
}  // namespace

ThaiChapterWork::ThaiChapterWork() = default;

ThaiChapterWork::ThaiChapterWork(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style) {
    // Set before Create, so the flag is already up while the controls are being built.
    chapterWorkDialogEnabled = true;
    Create(parent, id, caption, pos, size, style);
}

ThaiChapterWork::~ThaiChapterWork() {
    // Raised before the parent is told, so the parent's handler can see that this window is going.
    chapterWorkDialogClosing = true;
    // The main window resets its choosers; not while it is being torn down
    // itself, when its own part of the object is already gone.
    wxWindow* parent = GetParent();
    if (parent && !parent->IsBeingDeleted()) {
        // An event of type wxEVT_NULL with id 0. ProcessEvent handles it synchronously, before the
        // destructor returns.
        wxCommandEvent closing(wxEVT_NULL, 0);
        parent->GetEventHandler()->ProcessEvent(closing);
    }
}

bool ThaiChapterWork::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                             const wxSize& size, long style) {
    // Cleared again before CreateControls assigns them, so a Create on a default-constructed
    // object starts from null pointers.
    chapterNotesBtn = nullptr;
    vocabularyBtn = nullptr;
    exercisesBtn = nullptr;
    progressTestingBtn = nullptr;
    returnBtn = nullptr;
    // CreateControls runs through the callback passed to CreateDialogWindow, and Create returns
    // that helper's result.
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiChapterWork::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    // Each button asks for 140 by 30. wxGROW in the sizer still lets a button widen with the
    // dialog.
    const wxSize buttonSize(140, 30);
    auto addButton = [&](wxWindowID id, const wxString& label) {
        // Each button is made with kCreationId and given its real id through WithId. These are the
        // ids the event table binds.
        auto* button = WithId(new wxButton(this, kCreationId, label, wxDefaultPosition, buttonSize), id);
        top->Add(button, 0, wxGROW | wxALL, 5);
        return button;
    };
    chapterNotesBtn = addButton(ID_CHAPTERNOTES9, _("Chapter Notes"));
    vocabularyBtn = addButton(ID_CHAPTERPHRASESANDSENTENCES9, _("Vocabulary"));
    exercisesBtn = addButton(ID_EXERCISES9, _("Exercises"));
    progressTestingBtn = addButton(ID_PROGRESSTESTING9, _("Progress Testing"));
    // A 5 by 5 spacer separates Return from the four task buttons.
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    returnBtn = addButton(ID_RETURN9, _("Return"));
    // Makes Return the button that the Enter key activates.
    returnBtn->SetDefault();
}

void ThaiChapterWork::OnChapterNotes9Click(wxCommandEvent&) {
    // ShowModal blocks until the notes dialog ends. The pointer is not freed here.
    auto* notes = new ThaiChapterNotes(this, ThaiChapterNotes::ID_THAICHAPTERNOTES, _("Chapter Notes"),
                                       wxDefaultPosition, wxSize(400, 300), kDialogStyle);
    notes->ShowModal();
}

void ThaiChapterWork::OnChapterPhrasesAndSentences9Click(wxCommandEvent&) {
    auto* vocabulary =
        new ThaiVocabulary(this, ThaiVocabulary::ID_THAIVOCABULARY, _("Vocabulary (Words, Phrases And Sentences)"),
                           wxDefaultPosition, wxSize(400, 300), kDialogStyle);
    vocabulary->ShowModal();
}

void ThaiChapterWork::OnExercises9Click(wxCommandEvent&) {
    // The wizard goes in newly made and is deleted inside RunSetUp. exHdr is the pointer RunSetUp
    // fills and then clears.
    RunSetUp(
        new ExercisesWizard(this, ExercisesWizard::ID_EXERCISESWIZARD, wxDefaultPosition), exHdr,
        [](const exerciseHdr& hdr) { return hdr.exerciseListening || hdr.exerciseReading || hdr.exerciseRecognition; },
        [this] { PerformExercises(); },
        "You did not select any exercise catagories in the wizard.\n"
        "You can select any or all of the exercise catagories to\n"
        "focus on - but you must select at least one of them to\n"
        "perform exercises.  Please re-run the wizard and select\n"
        "at least one of the exercise catagories.",
        "No Exercise Catagories Selected");
}

void ThaiChapterWork::OnProgressTesting9Click(wxCommandEvent&) {
    RunSetUp(
        new testingWizard(this, testingWizard::ID_TESTINGWIZARD, wxDefaultPosition), stHdr,
        [](const selfTestHdr& hdr) { return hdr.testReading || hdr.testHearing || hdr.testWriting; },
        [this] { PerformTesting(); },
        "You did not select any self testing catagories in the wizard.\n"
        "You can select any or all of the self testing catagories to\n"
        "focus on - but you must select at least one of them to\n"
        "perform self testing.  Please re-run the wizard and select\n"
        "at least one of the self testing catagories.",
        "No Self Testing Catagories Selected");
}

// The engine lives only for this call. This method runs inside RunSetUp, before exHdr is freed.
void ThaiChapterWork::PerformExercises() {
    auto* engine = new Exercises(this, exHdr);
    engine->PerformExercises();
    delete engine;
}

void ThaiChapterWork::PerformTesting() {
    auto* exam = new Exam(this, stHdr);
    exam->PerformTesting();
    delete exam;
}

// The window is modeless, so Destroy ends it and the destructor's notice to the parent follows.
void ThaiChapterWork::OnReturn9Click(wxCommandEvent&) { Destroy(); }

// The close request is never vetoed. It takes the same path as Return.
void ThaiChapterWork::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturn9Click(event);
}

// No bitmap or icon resources are supplied, and tooltips are always on.
wxBitmap ThaiChapterWork::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon ThaiChapterWork::GetIconResource(const wxString&) { return wxNullIcon; }
bool ThaiChapterWork::ShowToolTips() { return true; }
