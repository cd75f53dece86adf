// The drill's step machine alone: a host that logs what it is asked, a clock
// in whole seconds over a simulated time in milliseconds, one tick per 250 ms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "media/Clock.h"
#include "reference/DrillSteps.h"

namespace {

struct Event {
    std::string what;  // "draw", "sound", "stopped", "show", "clear"
    long at;           // simulated milliseconds
};

class LoggingHost : public DrillStepHost {
public:
    explicit LoggingHost(const long& time) : time(time) {}
    void DrawCharacter() override { Log("draw"); }
    void Sound() override {
        Log("sound");
        playingUntil = time + playMs;
    }
    bool PlayerStopped() override {
        const bool stopped = time >= playingUntil;
        if (stopped) Log("stopped");
        return stopped;
    }
    void ShowCharacter() override { Log("show"); }
    void ClearDisplay() override { Log("clear"); }

    std::vector<Event> events;
    long playMs = 1300;

private:
    void Log(const char* what) { events.push_back({what, time}); }
    const long& time;
    long playingUntil = 0;
};

class StepMachine {
public:
    explicit StepMachine(long startMs) : time(startMs), host(time), steps(host) {
        SetClockForTesting([this] { return time_t(1000000 + time / 1000); });
    }
    ~StepMachine() { SetClockForTesting({}); }
    void Tick() {
        steps.Tick();
        time += 250;
    }
    // Ticks until the log holds `count` events named `what`.
    void TickUntil(const std::string& what, int count) {
        for (int guard = 0; guard < 1000 && Seen(what) < count; ++guard) Tick();
        ASSERT_EQ(Seen(what), count) << what;
    }
    int Seen(const std::string& what) const {
        int n = 0;
        for (const Event& e : host.events) n += e.what == what;
        return n;
    }
    long At(const std::string& what, int nth = 0) const {
        for (const Event& e : host.events)
            if (e.what == what && nth-- == 0) return e.at;
        ADD_FAILURE() << "no " << what;
        return -1;
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const Event& e : host.events) order.push_back(e.what);
        return order;
    }

    long time;
    LoggingHost host;
    DrillSteps steps;
};

// A wait of `seconds` begun at one tick and seen over at another lasts more
// than that many seconds and at most one more, plus one tick.
void ExpectWait(long begun, long over, int seconds, const char* which) {
    EXPECT_GT(over - begun, seconds * 1000L) << which;
    EXPECT_LE(over - begun, (seconds + 1) * 1000L + 250) << which;
}

struct Timing {
    int delaySeconds;
    long startMs;  // where in the second the drill starts
};

class StepTiming : public testing::TestWithParam<Timing> {};

TEST_P(StepTiming, AudioPlaysThenWaitsThenShowsForThreeSeconds) {
    StepMachine m(GetParam().startMs);
    m.steps.SetSkill(DrillSteps::kAudio);
    m.steps.SetDelaySpan(GetParam().delaySeconds * 1000L);
    m.TickUntil("draw", 2);

    const std::vector<std::string> cycle = {"draw", "sound", "stopped", "show", "clear", "draw"};
    EXPECT_EQ(m.Order(), cycle);
    // Each step that ends its tick leaves the next to the next tick.
    EXPECT_EQ(m.At("sound") - m.At("draw"), 250);
    ExpectWait(m.At("stopped"), m.At("show") - 250, GetParam().delaySeconds, "delay");
    ExpectWait(m.At("show") + 250, m.At("clear"), 3, "character shown");
    EXPECT_GT(m.At("clear") - m.At("show"), 3000);
    EXPECT_EQ(m.At("draw", 1) - m.At("clear"), 250);
}

TEST_P(StepTiming, VideoShowsThenWaitsThenPlaysThenClears) {
    StepMachine m(GetParam().startMs);
    m.steps.SetSkill(DrillSteps::kVideo);
    m.steps.SetDelaySpan(GetParam().delaySeconds * 1000L);
    m.TickUntil("draw", 2);

    const std::vector<std::string> cycle = {"draw", "show", "sound", "stopped", "clear", "draw"};
    EXPECT_EQ(m.Order(), cycle);
    // Step 2 hands on to 11 within the tick: shown at the tick after the draw.
    EXPECT_EQ(m.At("show") - m.At("draw"), 250);
    ExpectWait(m.At("show"), m.At("sound"), GetParam().delaySeconds, "delay");
    // Cleared when 3 s after the end of the recording have passed; then 2 s blank.
    ExpectWait(m.At("stopped"), m.At("clear"), 3, "shown after the recording");
    ExpectWait(m.At("clear"), m.At("draw", 1) - 250, 2, "blank");
}

INSTANTIATE_TEST_SUITE_P(DelaysAndPhases, StepTiming,
                         testing::Values(Timing{2, 0}, Timing{2, 750}, Timing{4, 250}, Timing{4, 500}, Timing{6, 0},
                                         Timing{6, 750}));

// With the clock held still no wait can end: the machine rests at each wait.
TEST(StepMachine, WaitsEndOnlyWhenTheClockIsStrictlyPastTheDeadline) {
    time_t now = 500;
    SetClockForTesting([&] { return now; });
    long unused = 0;
    LoggingHost host(unused);
    host.playMs = 0;
    DrillSteps steps(host);
    steps.SetSkill(DrillSteps::kAudio);
    steps.SetDelaySpan(2000);

    steps.Tick();  // draw
    steps.Tick();  // sound
    steps.Tick();  // stopped: deadline now + 2
    EXPECT_EQ(steps.Step(), 5);
    EXPECT_EQ(steps.Deadline(), 502);
    for (now = 500; now <= 502; ++now) {
        steps.Tick();
        EXPECT_EQ(steps.Step(), 5) << "at " << now;
    }
    now = 503;
    steps.Tick();
    EXPECT_EQ(steps.Step(), 6);
    SetClockForTesting({});
}

TEST(StepMachine, PlaybackThatDoesNotEndHoldsTheSequence) {
    for (int skill : {DrillSteps::kAudio, DrillSteps::kVideo}) {
        StepMachine m(0);
        m.host.playMs = 1000000;
        m.steps.SetSkill(skill);
        m.steps.SetDelaySpan(2000);
        for (int i = 0; i < 200; ++i) m.Tick();
        EXPECT_EQ(m.Seen("sound"), 1) << skill;
        EXPECT_EQ(m.Seen("stopped"), 0) << skill;
        EXPECT_EQ(m.steps.Step(), skill == DrillSteps::kAudio ? 4 : 14);
    }
}

TEST(StepMachine, ResetStartsTheNextCycleWithADraw) {
    StepMachine m(0);
    m.steps.SetSkill(DrillSteps::kVideo);
    m.steps.SetDelaySpan(2000);
    m.TickUntil("show", 1);
    EXPECT_EQ(m.steps.Step(), 13);
    m.steps.Reset();
    EXPECT_EQ(m.steps.Step(), 1);
    m.Tick();
    EXPECT_EQ(m.Seen("draw"), 2);
    EXPECT_EQ(m.Seen("sound"), 0);
}

}  // namespace
