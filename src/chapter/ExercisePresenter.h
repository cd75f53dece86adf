#pragma once

#include <wx/timer.h>

#include <memory>

#include "chapter/core/ExerciseSteps.h"
#include "media/PronunciationPlayer.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxTextCtrl;
struct exerciseElement;

// What sets one presenter apart from the other two.
struct PresenterTraits {
    int skill;  // 0 listening, 1 reading, 2 recognition
    wxWindowID thaiId;
    wxWindowID continueId;
    wxWindowID returnId;
    wxWindowID timerId;
    wxWindowID phonicsId;  // wxID_NONE: no phonics and meaning rows
    wxWindowID meaningId;
    const char* instructions;
    const char* missingRecording;  // message and caption
};

// The part of an exercise presenter that the three share: the layout, the
// pauses, UpdateDisplay, Continue, Return and the player. Each presenter adds
// its ids, texts, event table and step machine.
class ExercisePresenter : public DeferredDestroyDialog, protected ExerciseStepHost {
public:
    static constexpr int kTickInterval = 250;

    ~ExercisePresenter() override;

    // Prepares the dialog for exerciseItem and starts the sequence; with the
    // recording missing, reports it and performs Return.
    void UpdateDisplay();

    // State as the engine and the tests see it.
    const ExerciseSteps& Steps() const { return *steps; }
    wxTimer& Timer() { return timer; }
    int ShortPause() const { return shortPause; }
    int LongPause() const { return longPause; }
    const exerciseElement* Item() const { return item; }
    wxTextCtrl* ThaiText() const { return thaiText; }
    wxTextCtrl* PhonicsText() const { return phonicsText; }
    wxTextCtrl* MeaningText() const { return meaningText; }
    wxButton* ContinueButton() const { return continueButton; }
    wxButton* ReturnButton() const { return returnButton; }
    bool HasPlayer() const { return player != nullptr; }

protected:
    explicit ExercisePresenter(const PresenterTraits& traits);

    // The full construction, in the one order: timer, pauses, window, player.
    void Construct(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                   long style);
    bool CreatePresenter(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style);
    void BuildControls();

    // What the presenters' handlers do.
    void ContinueItem();
    void ReturnFromExercises();
    // The missing-recording message, then Return.
    void ReportMissingRecording();
    void TickSequence() { steps->Tick(); }

private:
    // The step machine's side of the dialog.
    time_t Now() override;
    int AdvanceMode() override;
    void Play() override;
    bool PlaybackOver() override;
    void Show(ExerciseBox box) override;
    void EnableContinue() override;
    void PerformContinue() override { ContinueItem(); }

    const PresenterTraits& traits;
    wxTextCtrl* thaiText = nullptr;
    wxTextCtrl* phonicsText = nullptr;
    wxTextCtrl* meaningText = nullptr;
    wxButton* continueButton = nullptr;
    wxButton* returnButton = nullptr;
    int shortPause = 0;
    int longPause = 0;
    exerciseElement* item = nullptr;
    wxTimer timer;
    std::unique_ptr<PronunciationPlayer> player;  // the media control "mediaCtrl"
    std::unique_ptr<ExerciseSteps> steps;
};
