#pragma once

#include <ctime>

// What the drill's step machine asks of its dialog.
class DrillStepHost {
public:
    virtual ~DrillStepHost() = default;
    // Picks the next character to drill.
    virtual void DrawCharacter() = 0;
    // Plays the current character's recording when it exists; silent otherwise.
    virtual void Sound() = 0;
    // True once the last playback is over, or when nothing plays.
    virtual bool PlayerStopped() = 0;
    virtual void ShowCharacter() = 0;
    virtual void ClearDisplay() = 0;
};

// The timed sequence of the alphabet drills, one call of Tick() per timer
// tick. Waits run against ClockSeconds(): a wait is over at the first tick at
// which now is strictly later than its deadline.
class DrillSteps {
public:
    enum Skill { kAudio = 0, kVideo = 1 };

    explicit DrillSteps(DrillStepHost& host) : host(host) {}

    // Performs the current step and every step it hands on to.
    void Tick();
    // Back to the start of a cycle, as after a Pause.
    void Reset() { drillStep = 1; }

    void SetSkill(int value) { skill = value; }
    void SetDelaySpan(long milliseconds) { delaySpan = milliseconds; }

    int Step() const { return drillStep; }
    int Skill() const { return skill; }
    long DelaySpan() const { return delaySpan; }
    time_t Deadline() const { return deadline; }

private:
    // Returns whether the tick goes on with the next step.
    bool PerformStep();
    void SetDeadline(long milliseconds);
    bool WaitPassed() const;

    DrillStepHost& host;
    int drillStep = 1;
    int skill = kAudio;
    long delaySpan = 0;
    time_t deadline = 0;
};
