// The three presenters' step machines alone: a host that logs what it is
// asked, a clock in whole seconds over a simulated time in milliseconds, one
// tick per 250 ms.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "chapter/core/ExerciseSteps.h"

namespace {

constexpr long kTickMs = 250;
constexpr time_t kEpoch = 1700000000;

class LoggingHost : public ExerciseStepHost {
public:
    time_t Now() override { return kEpoch + time / 1000; }
    int AdvanceMode() override { return mode; }
    void Play() override {
        Log("play");
        playingUntil = time + playMs;
    }
    bool PlaybackOver() override { return time >= playingUntil; }
    void Show(ExerciseBox box) override {
        Log(box == ExerciseBox::Thai ? "thai" : box == ExerciseBox::Phonics ? "phonics" : "meaning");
    }
    void EnableContinue() override { Log("enable"); }
    // As the presenter's Continue does: the timer stops, the sequence restarts.
    void PerformContinue() override {
        Log("continue");
        ticking = false;
        if (steps) steps->Restart();
    }

    struct Event {
        std::string what;
        int tick;
    };
    int Count(const std::string& what) const {
        int n = 0;
        for (const Event& e : events) n += e.what == what;
        return n;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& e : events) names.push_back(e.what);
        return names;
    }

    long time = 0;  // simulated milliseconds
    int tick = 0;
    int mode = 0;
    bool ticking = true;  // the presenter's timer
    long playMs = 1300;
    std::vector<Event> events;
    ExerciseSteps* steps = nullptr;

private:
    void Log(const char* what) { events.push_back({what, tick}); }
    long playingUntil = 0;
};

// One wait as the machine ran it: when it began and when it was seen over.
struct Wait {
    long seconds;  // deadline minus the time that began it
    long beganMs;  // the tick that began it
    long endedMs;  // the first later tick that changed the step or the count; -1 while open
};

class Machine {
public:
    Machine(int skill, int mode, int pause, long phaseMs) : steps(MakeExerciseSteps(skill, host)) {
        host.mode = mode;
        host.time = phaseMs;
        host.steps = steps.get();
        pauses = PausesFor(pause);
        NextItem();
    }

    // As UpdateDisplay starts an item with its recording found.
    void NextItem() {
        host.events.clear();
        steps->PrepareItem();
        steps->Begin(pauses);
        host.ticking = true;
    }

    void Tick() {
        if (!host.ticking) {
            host.time += kTickMs;
            ++host.tick;
            return;
        }
        const int state = steps->State();
        const int count = steps->RepeatCount();
        const wxDateTime deadline = steps->Deadline();
        steps->Tick();
        if (!waits.empty() && waits.back().endedMs < 0 && (steps->State() != state || steps->RepeatCount() != count))
            waits.back().endedMs = host.time;
        // Each wait begins after the last one ended, so its deadline is later.
        if (steps->Deadline().IsValid() && (!deadline.IsValid() || steps->Deadline() != deadline)) {
            const long seconds = long((steps->Deadline() - wxDateTime(host.Now())).GetSeconds().ToLong());
            waits.push_back({seconds, host.time, -1});
        }
        host.time += kTickMs;
        ++host.tick;
    }
    // Ticks until the log holds `count` events named `what`.
    void TickUntil(const std::string& what, int count, int limit = 2000) {
        for (int i = 0; i < limit && host.Count(what) < count; ++i) Tick();
        ASSERT_EQ(host.Count(what), count) << what;
    }
    // Ticks until the item is over: Continue performed, or offered in
    // manual mode and one tick more.
    void RunItem() {
        for (int i = 0; i < 4000 && !host.Count("continue") && !host.Count("enable"); ++i) Tick();
        Tick();
    }
    const LoggingHost::Event& Last(const std::string& what) const {
        for (auto it = host.events.rbegin(); it != host.events.rend(); ++it)
            if (it->what == what) return *it;
        static const LoggingHost::Event none{"", -1};
        return none;
    }

    LoggingHost host;
    std::unique_ptr<ExerciseSteps> steps;
    ExercisePauses pauses{};
    std::vector<Wait> waits;
};

TEST(ExercisePauses, TableOfThePauseSettings) {
    struct Row {
        int setting, shortPause, longPause;
    };
    for (const Row& row : {Row{0, 8, 20}, Row{1, 5, 10}, Row{2, 2, 5}, Row{3, 8, 20}, Row{-1, 8, 20}}) {
        const ExercisePauses p = PausesFor(row.setting);
        EXPECT_EQ(p.shortPause, row.shortPause) << row.setting;
        EXPECT_EQ(p.longPause, row.longPause) << row.setting;
    }
}

// One item of each skill in each mode: what is asked of the dialog, in
// order, and the waits between (S short, L long; l a long wait begun and
// skipped at the next tick).
struct ItemCase {
    const char* name;
    int skill;
    int mode;
    std::vector<std::string> events;
    std::string waits;
    int idle;  // the step the item rests in (manual), 1 after Continue (automatic)
};

const std::vector<ItemCase> kItems = {
    {"ListeningManual", ExerciseSteps::kListening, 0, {"play", "play", "play", "thai", "enable"}, "SSSl", 7},
    {"ListeningAutomatic", ExerciseSteps::kListening, 1, {"play", "play", "play", "thai", "continue"}, "SSSL", 1},
    {"ReadingManual", ExerciseSteps::kReading, 0, {"thai", "play", "play", "play", "enable"}, "LSSS", 7},
    {"ReadingAutomatic", ExerciseSteps::kReading, 1, {"thai", "play", "play", "play", "continue"}, "LSSS", 1},
    {"RecognitionManual",
     ExerciseSteps::kRecognition,
     0,
     {"thai", "play", "phonics", "play", "play", "meaning", "enable"},
     "LSSS",
     9},
    {"RecognitionAutomatic",
     ExerciseSteps::kRecognition,
     1,
     {"thai", "play", "phonics", "play", "meaning", "continue"},
     "LSSL",
     1},
};

struct ItemRun {
    ItemCase item;
    int pause;
    long phaseMs;
};

void PrintTo(const ItemRun& run, std::ostream* out) {
    *out << run.item.name << ", pause " << run.pause << ", from " << run.phaseMs << " ms";
}

class ExerciseItem : public testing::TestWithParam<ItemRun> {};

TEST_P(ExerciseItem, EventsAndWaitsFollowTheTable) {
    const ItemRun& run = GetParam();
    Machine m(run.item.skill, run.item.mode, run.pause, run.phaseMs);
    m.RunItem();
    EXPECT_EQ(m.host.Names(), run.item.events);
    EXPECT_EQ(m.steps->State(), run.item.idle);

    std::string kinds;
    for (const Wait& w : m.waits) {
        const bool isLong = w.seconds == m.pauses.longPause;
        ASSERT_TRUE(isLong || w.seconds == m.pauses.shortPause) << w.seconds;
        ASSERT_GE(w.endedMs, 0) << "a wait never ended";
        const long elapsed = w.endedMs - w.beganMs;
        if (elapsed == kTickMs && isLong && run.item.mode == 0) {
            kinds += 'l';
            continue;
        }
        kinds += isLong ? 'L' : 'S';
        // More than N seconds, at most N+1 plus one tick.
        EXPECT_GT(elapsed, w.seconds * 1000) << "wait " << kinds.size() << " began at " << w.beganMs;
        EXPECT_LE(elapsed, (w.seconds + 1) * 1000 + kTickMs) << "wait " << kinds.size() << " began at " << w.beganMs;
    }
    EXPECT_EQ(kinds, run.item.waits);

    // Resting: nothing more happens however long the learner waits.
    const size_t asked = m.host.events.size();
    if (run.item.mode == 0) {
        for (int i = 0; i < 200; ++i) m.Tick();
        EXPECT_EQ(m.host.events.size(), asked);
        EXPECT_EQ(m.steps->State(), run.item.idle);
    }
}

std::vector<ItemRun> AllRuns() {
    std::vector<ItemRun> runs;
    for (const ItemCase& item : kItems)
        for (int pause : {0, 1, 2})
            for (long phase : {0L, 250L, 500L, 750L}) runs.push_back({item, pause, phase});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EverySkillModePauseAndPhase, ExerciseItem, testing::ValuesIn(AllRuns()),
                         [](const testing::TestParamInfo<ItemRun>& info) {
                             return std::string(info.param.item.name) + "_Pause" + std::to_string(info.param.pause) +
                                    "_At" + std::to_string(info.param.phaseMs);
                         });

TEST(ExerciseSteps, ListeningManualOffersContinueTwoTicksAfterTheText) {
    Machine m(ExerciseSteps::kListening, 0, 2, 0);
    m.TickUntil("thai", 1);
    const int shown = m.Last("thai").tick;
    EXPECT_EQ(m.steps->State(), 5);
    m.Tick();
    EXPECT_EQ(m.steps->State(), 6);
    EXPECT_EQ(m.host.Count("enable"), 0);
    m.Tick();
    EXPECT_EQ(m.Last("enable").tick, shown + 2);
    EXPECT_EQ(m.steps->State(), 7);
}

TEST(ExerciseSteps, ListeningPlaysEachTimeOnlyAfterTheLastPlaybackAndPause) {
    Machine m(ExerciseSteps::kListening, 1, 2, 0);
    m.host.playMs = 60 * 1000;  // a long recording: no pause begins while it plays
    m.TickUntil("play", 1);
    for (int i = 0; i < 200; ++i) m.Tick();
    EXPECT_EQ(m.host.Count("play"), 1);
    EXPECT_EQ(m.steps->State(), 2);
    EXPECT_TRUE(m.waits.empty());
}

TEST(ExerciseSteps, RecognitionAutomaticShowsTheMeaningAndStaysOneTickInTheShortPause) {
    Machine m(ExerciseSteps::kRecognition, 1, 2, 0);
    m.TickUntil("meaning", 1);
    EXPECT_EQ(m.steps->State(), 5);
    EXPECT_EQ(m.steps->RepeatCount(), 2);
    EXPECT_EQ(m.host.Count("play"), 2);
    m.Tick();  // the short deadline is still past
    EXPECT_EQ(m.steps->State(), 6);
    EXPECT_EQ(m.steps->RepeatCount(), 3);
    m.Tick();
    EXPECT_EQ(m.steps->State(), 7);
    EXPECT_EQ(m.host.Count("play"), 2);
}

TEST(ExerciseSteps, RecognitionShowsThePhonicsWithTheFirstPlaybackOnly) {
    Machine m(ExerciseSteps::kRecognition, 0, 1, 0);
    m.RunItem();
    ASSERT_EQ(m.host.Count("phonics"), 1);
    EXPECT_EQ(m.Last("phonics").tick, m.host.events[1].tick);  // the tick of the first play
    EXPECT_EQ(m.host.events[1].what, "play");
}

TEST(ExerciseSteps, ContinuePerformedByTheSequenceLeavesTheFirstStep) {
    for (int skill : {0, 1, 2}) {
        Machine m(skill, 1, 2, 0);
        m.TickUntil("continue", 1);
        EXPECT_EQ(m.steps->State(), 1) << skill;
    }
}

TEST(ExerciseSteps, AnotherModeValueNeverEndsTheItem) {
    for (int skill : {0, 1, 2}) {
        Machine m(skill, 2, 2, 0);
        for (int i = 0; i < 1000; ++i) m.Tick();
        EXPECT_EQ(m.steps->State(), 6) << skill;
        EXPECT_EQ(m.host.Count("continue"), 0) << skill;
        EXPECT_EQ(m.host.Count("enable"), 0) << skill;
        EXPECT_EQ(m.host.Count("meaning"), 0) << skill;
        EXPECT_EQ(m.host.Count("play"), 3) << skill;  // recognition takes the manual count
    }
}

TEST(ExerciseSteps, RepeatCountIsResetOnPreparingByListeningAndRecognitionOnly) {
    struct Row {
        int skill;
    };
    for (const Row& row : {Row{0}, Row{1}, Row{2}}) {
        Machine m(row.skill, 1, 2, 0);
        m.TickUntil("continue", 1);
        EXPECT_EQ(m.steps->RepeatCount(), 3 - (row.skill == 0 ? 1 : 0)) << row.skill;
        m.NextItem();
        EXPECT_EQ(m.steps->RepeatCount(), row.skill == 1 ? 3 : 0) << row.skill;
        m.RunItem();  // the next item runs in full all the same
        EXPECT_EQ(m.host.Count("play"), row.skill == 2 ? 2 : 3) << row.skill;
        EXPECT_EQ(m.host.Count("continue"), 1) << row.skill;
    }
}

TEST(ExerciseSteps, WaitsFollowTheClockWhenItIsChanged) {
    Machine m(ExerciseSteps::kReading, 1, 0, 0);
    m.Tick();                    // shows the text; the twenty-second wait begins
    m.host.time += 3600 * 1000;  // the clock is put forward
    m.Tick();
    EXPECT_EQ(m.steps->State(), 3);

    Machine back(ExerciseSteps::kReading, 1, 2, 10 * 1000);
    back.Tick();
    back.host.time -= 10 * 1000;  // put back: the wait grows by as much
    for (int i = 0; i < 4 * 15; ++i) back.Tick();
    EXPECT_EQ(back.steps->State(), 2);
    back.TickUntil("play", 1, 4 + 1);
}

TEST(ExerciseSteps, FreshMachineHoldsInvalidTimesAndZeroSpans) {
    LoggingHost host;
    for (int skill : {0, 1, 2}) {
        auto steps = MakeExerciseSteps(skill, host);
        ASSERT_NE(steps, nullptr);
        EXPECT_EQ(steps->State(), 1);
        EXPECT_EQ(steps->RepeatCount(), 0);
        EXPECT_FALSE(steps->StartTime().IsValid());
        EXPECT_FALSE(steps->CurrentTime().IsValid());
        EXPECT_FALSE(steps->Deadline().IsValid());
        EXPECT_TRUE(steps->ShortSpan().IsNull());
        EXPECT_TRUE(steps->LongSpan().IsNull());
        steps->Begin(PausesFor(1));
        EXPECT_EQ(steps->ShortSpan().GetSeconds(), 5);
        EXPECT_EQ(steps->LongSpan().GetSeconds(), 10);
    }
    EXPECT_EQ(MakeExerciseSteps(3, host), nullptr);
}

}  // namespace
