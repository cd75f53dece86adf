/*
 * Plays one exercise item at a time as a state machine for each skill, advanced by repeated calls
 * to Tick. State 0 does nothing, and Begin stores the two pause spans and moves to state 1. Each
 * skill then alternates host actions (play, show a box) with waits, whose deadlines BeginWait sets
 * from Now() and WaitOver checks. Manual mode ends an item by enabling Continue and parking in an
 * idle state. Automatic mode calls PerformContinue and starts again at state 1. MakeExerciseSteps
 * picks the machine for a skill id and returns null for any other id.
 */
#include "chapter/core/ExerciseSteps.h"

// Setting 1 gives {5, 10} and setting 2 gives {2, 5}. Setting 0, or any other value, gives the
// long {8, 20}. The pair fills the struct's members in their declared order.
ExercisePauses PausesFor(int exercisePause) {
    switch (exercisePause) {
        case 1:
            return {5, 10};
        case 2:
            return {2, 5};
        default:
            return {8, 20};
    }
}

void ExerciseSteps::Begin(const ExercisePauses& pauses) {
    // Both pauses are counted in whole seconds.
    shortSpan = wxTimeSpan::Seconds(pauses.shortPause);
    longSpan = wxTimeSpan::Seconds(pauses.longPause);
    state = 1;
}

// mark receives the start time. With a 5-second short pause, deadline is five seconds after it.
void ExerciseSteps::BeginWait(wxDateTime& mark, const wxTimeSpan& span) {
    mark = Now();
    deadline = mark + span;
}

bool ExerciseSteps::WaitOver() {
    currentTime = Now();
    // IsLaterThan is strict, so a wait is over only once the current time has passed the deadline.
    return currentTime.IsLaterThan(deadline);
}

// A mode that is neither manual nor automatic leaves the state unchanged.
void ExerciseSteps::EndItem(int idle) {
    if (Manual()) {
        host.EnableContinue();
        state = idle;
    } else if (Automatic()) {
        host.PerformContinue();
        state = 1;
    }
}

void ListeningSteps::Tick() {
    switch (state) {
        case 1:
            host.Play();
            state = 2;
            break;
        case 2:
            if (host.PlaybackOver()) {
                BeginWait(startTime, shortSpan);
                state = 3;
            }
            break;
        case 3:
            if (WaitOver()) state = 4;
            break;
        case 4:
            // repeatCount counts replays. While it is at most 1 the item plays again; after that
            // the Thai text is shown for the long pause.
            if (repeatCount <= 1) {
                ++repeatCount;
                state = 1;
            } else {
                host.Show(ExerciseBox::Thai);
                BeginWait(startTime, longSpan);
                state = 5;
            }
            break;
        case 5:
            // Manual mode does not wait: Continue follows on the next tick.
            if (WaitOver() || Manual()) state = 6;
            break;
        case 6:
            EndItem(7);
            break;
        default:
            break;  // 0 and the idle state 7
    }
}

void ReadingSteps::Tick() {
    switch (state) {
        case 1:
            host.Show(ExerciseBox::Thai);
            BeginWait(currentTime, longSpan);
            state = 2;
            break;
        case 2:
            if (WaitOver()) {
                // Reset here, so the item plays three times: the count reaches 1 and then 2, which
                // lead back to state 3, and 3, which leads on to state 6.
                repeatCount = 0;
                state = 3;
            }
            break;
        case 3:
            host.Play();
            state = 4;
            break;
        case 4:
            if (host.PlaybackOver()) {
                BeginWait(startTime, shortSpan);
                state = 5;
            }
            break;
        case 5:
            if (WaitOver()) {
                ++repeatCount;
                state = repeatCount <= 2 ? 3 : 6;
            }
            break;
        case 6:
            EndItem(7);
            break;
        default:
            break;  // 0 and the idle state 7
    }
}

void RecognitionSteps::Tick() {
    switch (state) {
        case 1:
            host.Show(ExerciseBox::Thai);
            BeginWait(currentTime, longSpan);
            state = 2;
            break;
        case 2:
            if (WaitOver()) {
                repeatCount = 0;
                state = 3;
            }
            break;
        case 3:
            host.Play();
            // The phonics appear with the first playback only.
            if (repeatCount == 0) host.Show(ExerciseBox::Phonics);
            state = 4;
            break;
        case 4:
            if (host.PlaybackOver()) {
                BeginWait(startTime, shortSpan);
                state = 5;
            }
            break;
        case 5:
            if (!WaitOver()) break;
            ++repeatCount;
            // Trace: from 0 the count goes to 1, which plays again. At 2, manual mode plays a
            // third time, and the next pass makes it 3 and moves to state 6. Automatic mode shows
            // the meaning at 2, and on the next pass the count becomes 3.
            if (repeatCount < 2) {
                state = 3;
            } else if (repeatCount == 2) {
                // Automatic mode shows the meaning after the second playback
                // and stays here; the next tick finds the deadline still past.
                if (Automatic())
                    host.Show(ExerciseBox::Meaning);
                else
                    state = 3;
            } else {
                state = 6;
            }
            break;
        case 6:
            // Manual mode shows the meaning, enables Continue and parks in the idle state 9.
            // Automatic mode first waits the long pause.
            if (Manual()) {
                host.Show(ExerciseBox::Meaning);
                host.EnableContinue();
                state = 9;
            } else if (Automatic()) {
                BeginWait(currentTime, longSpan);
                state = 7;
            }
            break;
        case 7:
            if (WaitOver()) state = 8;
            break;
        case 8:
            // Moves on to the next item and restarts this machine at its first step.
            host.PerformContinue();
            state = 1;
            break;
        default:
            break;  // 0 and the idle state 9
    }
}

// Each machine holds the host by reference, so the host must outlive the machine.
std::unique_ptr<ExerciseSteps> MakeExerciseSteps(int skill, ExerciseStepHost& host) {
    switch (skill) {
        case ExerciseSteps::kListening:
            return std::make_unique<ListeningSteps>(host);
        case ExerciseSteps::kReading:
            return std::make_unique<ReadingSteps>(host);
        case ExerciseSteps::kRecognition:
            return std::make_unique<RecognitionSteps>(host);
        default:
            return nullptr;
    }
}
