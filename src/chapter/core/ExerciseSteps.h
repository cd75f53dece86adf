#pragma once

// The timed sequences of the three exercise presenters: one step machine per
// skill, driven by one Tick() per timer tick, behind the host interface that
// the presenter dialog implements.
#include <wx/datetime.h>

#include <ctime>
#include <memory>

// The text boxes a sequence fills from the item being shown.
enum class ExerciseBox { Thai, Phonics, Meaning };

// What a sequence asks of its presenter.
class ExerciseStepHost {
public:
    virtual ~ExerciseStepHost() = default;
    // Now, in whole seconds of the wall clock.
    virtual time_t Now() = 0;
    // The run's advance mode as it stands: 0 manual, 1 automatic.
    virtual int AdvanceMode() = 0;
    virtual void Play() = 0;
    // True once the last playback has ended.
    virtual bool PlaybackOver() = 0;
    // Sets the box to the matching field of the item being shown.
    virtual void Show(ExerciseBox box) = 0;
    virtual void EnableContinue() = 0;
    // The presenter's own Continue: it ends the item's showing.
    virtual void PerformContinue() = 0;
};

// The seconds of the two pauses for each pause setting of the wizard.
struct ExercisePauses {
    int shortPause;  // after each playback
    int longPause;   // while a text is displayed
};
// 0 long, 1 medium, 2 brief; any other value is read as long, the setting of
// a fresh record.
ExercisePauses PausesFor(int exercisePause);

// What the three sequences share: the step, the playback count and the
// waits. A wait is over at the first tick at which now is strictly later
// than its deadline.
class ExerciseSteps {
public:
    enum Skill { kListening = 0, kReading = 1, kRecognition = 2 };

    explicit ExerciseSteps(ExerciseStepHost& host) : host(host) {}
    virtual ~ExerciseSteps() = default;
    ExerciseSteps(const ExerciseSteps&) = delete;
    ExerciseSteps& operator=(const ExerciseSteps&) = delete;

    // One step of the sequence's table.
    virtual void Tick() = 0;
    // Preparing a new item, before its recording is looked for.
    virtual void PrepareItem() {}
    // The recording is ready: the spans are set and the sequence starts.
    void Begin(const ExercisePauses& pauses);
    // Continue: the next item starts from the first step.
    void Restart() { state = 1; }

    int State() const { return state; }
    int RepeatCount() const { return repeatCount; }
    const wxDateTime& StartTime() const { return startTime; }
    const wxDateTime& CurrentTime() const { return currentTime; }
    const wxDateTime& Deadline() const { return deadline; }
    const wxTimeSpan& ShortSpan() const { return shortSpan; }
    const wxTimeSpan& LongSpan() const { return longSpan; }

protected:
    wxDateTime Now() const { return wxDateTime(host.Now()); }
    // A wait begins: `mark` (startTime or currentTime) holds now.
    void BeginWait(wxDateTime& mark, const wxTimeSpan& span);
    bool WaitOver();
    bool Manual() const { return host.AdvanceMode() == 0; }
    bool Automatic() const { return host.AdvanceMode() == 1; }
    // The last step of the listening and reading sequences: manual mode
    // offers Continue and rests in `idle`, automatic mode performs it.
    void EndItem(int idle);

    ExerciseStepHost& host;
    int state = 1;
    int repeatCount = 0;
    wxDateTime startTime;    // invalid until a wait begins
    wxDateTime currentTime;  // invalid until a wait is tested
    wxDateTime deadline;
    wxTimeSpan shortSpan;  // zero until Begin
    wxTimeSpan longSpan;
};

// Listening and writing: three playbacks, each followed by the short pause,
// then the Thai text (for the long pause in automatic mode).
class ListeningSteps : public ExerciseSteps {
public:
    using ExerciseSteps::ExerciseSteps;
    void Tick() override;
    void PrepareItem() override { repeatCount = 0; }
};

// Reading and speaking: the Thai text for the long pause, then three
// playbacks each followed by the short pause.
class ReadingSteps : public ExerciseSteps {
public:
    using ExerciseSteps::ExerciseSteps;
    void Tick() override;
};

// Recognition and meaning: the Thai text for the long pause, then the
// playbacks with the phonics, then the meaning.
class RecognitionSteps : public ExerciseSteps {
public:
    using ExerciseSteps::ExerciseSteps;
    void Tick() override;
    void PrepareItem() override { repeatCount = 0; }
};

// The sequence of skill 0, 1 or 2; null for any other.
std::unique_ptr<ExerciseSteps> MakeExerciseSteps(int skill, ExerciseStepHost& host);
