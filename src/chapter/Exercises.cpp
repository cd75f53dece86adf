/*
 * Runs one practice session over the items the exercise header selects. PerformExercises loads the
 * pool for the header's scope and creates one presenter per enabled skill. Each pass of its loop
 * then takes the next position of a random order over the pool, picks one of the enabled skills at
 * random, and lets that presenter show the item modally. The loop ends when a presenter's Return
 * clears continueWithExercises, and then the presenters and the pool are freed.
 */
#include "chapter/Exercises.h"

#include <wx/msgdlg.h>

#include <cstdlib>

#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/core/ExercisePool.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "content/RandomOrder.h"

namespace {
// The same style as the main frame's dialogs; the reading presenter adds a simple border.
constexpr long kPresenterStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;
const wxSize kPresenterSize(400, 300);
}  // namespace

// The header argument is not used; the session reads the global exHdr, and the two globals are
// reset so a new session starts with the loop enabled and no item.
Exercises::Exercises(wxWindow* parentWindow, exerciseHdr*) : parent(parentWindow) {
    continueWithExercises = true;
    exerciseItem = nullptr;
}

void Exercises::LoadQuestionPool() {
    // Scope 0 loads the chapter, 1 the unit and 2 everything; any other value loads nothing here.
    switch (exHdr->exerciseScope) {
        case 0:
            LoadChapterOnly();
            break;
        case 1:
            LoadUnitOnly();
            break;
        case 2:
            LoadAllMaterial();
            break;
        default:
            break;
    }
}

void Exercises::LoadChapterOnly() { AppendScopeItems(*exHdr, 0); }
void Exercises::LoadUnitOnly() { AppendScopeItems(*exHdr, 1); }
void Exercises::LoadAllMaterial() { AppendScopeItems(*exHdr, 2); }

void Exercises::DeleteQuestionPool() { FreeExercisePool(*exHdr); }

void Exercises::CreatePresenters() {
    // skills lists the enabled skills in the order listening, reading, recognition: with reading
    // and recognition on it holds {1, 2} and numSkills is 2.
    if (exHdr->exerciseListening) {
        skills[size_t(numSkills++)] = 0;
        listeningDialog = new ExercisesListeningAndWriting(
            parent, ExercisesListeningAndWriting::ID_EXERCISESLISTENINGANDWRITING,
            _("Exercises -- Listening And Writing"), wxDefaultPosition, kPresenterSize, kPresenterStyle);
    }
    if (exHdr->exerciseReading) {
        skills[size_t(numSkills++)] = 1;
        readingDialog = new ExercisesReadingAndSpeaking(
            parent, ExercisesReadingAndSpeaking::ID_EXERCISESREADINGANDSPEAKING, _("Exercises -- Reading And Speaking"),
            wxDefaultPosition, kPresenterSize, kPresenterStyle | wxSIMPLE_BORDER);
    }
    if (exHdr->exerciseRecognition) {
        skills[size_t(numSkills++)] = 2;
        recognitionDialog = new ExercisesRecognitionAndMeaning(
            parent, ExercisesRecognitionAndMeaning::ID_EXERCISESRECOGNITIONANDMEANING,
            _("Exercises -- Recognition And Meaning"), wxDefaultPosition, kPresenterSize, kPresenterStyle);
    }
}

// Any skill number other than 0 or 1 maps to the recognition presenter.
ExercisePresenter* Exercises::PresenterOf(int skill) const {
    switch (skill) {
        case 0:
            return listeningDialog;
        case 1:
            return readingDialog;
        default:
            return recognitionDialog;
    }
}

void Exercises::DeletePresenters() {
    // A presenter that ended the run is queued for deferred destruction;
    // deleting it here takes it off that queue, so it is freed once.
    delete listeningDialog;
    listeningDialog = nullptr;
    delete readingDialog;
    readingDialog = nullptr;
    delete recognitionDialog;
    recognitionDialog = nullptr;
}

void Exercises::PerformExercises() {
    LoadQuestionPool();
    // The walker makes the pool as large as the wizard's count; the order
    // goes over the pool itself, so that a course changed on disk since the
    // count can never name a missing item.
    const int poolSize = PoolSize(*exHdr);
    // An empty pool is freed after the message, and no presenter is created.
    if (poolSize == 0) {
        // Nothing to present: say so rather than return without a sign.
        const wxString text =
            "The scope you selected holds no words or phrases to practise.\n"
            "Please re-run the wizard and select another scope.";
        wxMessageBox(text, "No Exercise Items Found", wxOK | wxCENTRE, nullptr);
        DeleteQuestionPool();
        return;
    }

    CreatePresenters();
    // With no skill enabled there is no presenter to show, so the loop is skipped and cleanup runs
    // at once.
    if (numSkills > 0) {
        RandomOrder order(poolSize, true);
        bool first = true;
        while (continueWithExercises) {
            int position = 0;
            // The first pass asks for the first value of the order and every later pass for the
            // next one.
            if (first)
                order.GetFirstValue(&position);
            else
                order.GetNextValue(&position);
            first = false;
            exerciseItem = PoolItemAt(*exHdr, position);
            // With one skill rand() is not called; with skills {1, 2} and rand() % 2 giving 1, the
            // reading-and-speaking skill is skipped and skills[1] = 2 picks recognition.
            currentSkill = numSkills == 1 ? skills[0] : skills[size_t(rand() % numSkills)];

            ExercisePresenter* presenter = PresenterOf(currentSkill);
            // UpdateDisplay may already have ended the session through a missing recording, so the
            // flag is checked again before showing.
            presenter->UpdateDisplay();
            // ShowModal returns when Continue ends the modal loop or when Return destroys the
            // dialog.
            if (continueWithExercises) presenter->ShowModal();
        }
    }
    // Presenters are freed before the pool, and every path through the loop reaches both calls.
    DeletePresenters();
    DeleteQuestionPool();
}
