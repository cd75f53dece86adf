#pragma once

#include <wx/window.h>

#include <array>

struct exerciseHdr;
class ExercisePresenter;
class ExercisesListeningAndWriting;
class ExercisesReadingAndSpeaking;
class ExercisesRecognitionAndMeaning;

// One exercise run: loads the chosen scope into the pool of exHdr, then
// presents its items in random order, each in the presenter of a chosen
// skill, until the learner presses Return in a presenter.
class Exercises {
public:
    // The header is exHdr itself; the engine reads the run through exHdr.
    Exercises(wxWindow* parent, exerciseHdr* header);

    void LoadQuestionPool();
    void LoadChapterOnly();
    void LoadUnitOnly();
    void LoadAllMaterial();
    void DeleteQuestionPool();
    // Returns when the learner has ended the run.
    void PerformExercises();

    int CurrentSkill() const { return currentSkill; }
    int NumSkills() const { return numSkills; }

private:
    void CreatePresenters();
    ExercisePresenter* PresenterOf(int skill) const;
    void DeletePresenters();

    int currentSkill = 0;
    int numSkills = 0;
    std::array<int, 3> skills{};  // the first numSkills are used: 0 listening, 1 reading, 2 recognition
    wxWindow* parent = nullptr;
    ExercisesListeningAndWriting* listeningDialog = nullptr;
    ExercisesReadingAndSpeaking* readingDialog = nullptr;
    ExercisesRecognitionAndMeaning* recognitionDialog = nullptr;
};
