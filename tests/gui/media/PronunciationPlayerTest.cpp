/*
 * Tests PronunciationPlayer, the object a lesson uses to load an item's recording, play it and
 * hold its buttons disabled while it plays. The first group runs against guitest::FakePlayer with
 * a clock the test sets by hand; the RealPlayer group runs the toolkit's media control in real
 * time. PlayingDialog hosts one player as a lesson would: its timer's ticks call Poll, and its one
 * button is the one the player disables. A test first prepares an item with ShowItem, starts it
 * with PlayPressed, changes the back end with fake.Finish or fake.Fail, and the next Poll is where
 * the button comes back.
 */
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/mediactrl.h>

#include <cstdint>
#include <string>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "content/Globals.h"
#include "media/Clock.h"
#include "media/PronunciationPlayer.h"

namespace {

// A dialog with one play button whose timer ticks reach the player.
class PlayingDialog : public wxDialog {
public:
    // The timer id in the options equals the id Bind listens on, so the real timer's ticks reach
    // Poll; the fake tests call Poll themselves.
    PlayingDialog(Preparation preparation, bool stopOnItemChange, const wxString& initial = wxString()) {
        Create(nullptr, 5000, "player");
        button = new wxButton(this, 5001, "Play");
        PlayerOptions options;
        options.mediaId = 5002;
        options.timerId = 5100;
        options.initialFile = initial;
        options.preparation = preparation;
        options.buttons = {button};
        options.messageText = "Pronounciation File Not Found";
        options.messageCaption = "Pronounciation File Not Found.";
        options.stopOnItemChange = stopOnItemChange;
        // Built after the button, since options.buttons holds it.
        player = std::make_unique<PronunciationPlayer>(this, options);
        Bind(
            wxEVT_TIMER, [this](wxTimerEvent&) { player->Poll(); }, 5100);
    }
    wxButton* button;
    std::unique_ptr<PronunciationPlayer> player;
};

class PlayerTest : public testing::Test {
protected:
    // The player's clock reads clockNow, so a timeout passes only when a test adds to it;
    // hello.wav is the recording most tests show.
    void SetUp() override {
        dataFilesPath = dir.Path();
        dir.Write("hello.wav", "RIFF");
        clockNow = 1000;
        SetClockForTesting([this] { return clockNow; });
    }
    void TearDown() override {
        // An empty function removes the override before the next test.
        SetClockForTesting({});
        dataFilesPath.clear();
    }
    guitest::TempDir dir;
    guitest::FakePlayer fake;
    time_t clockNow = 0;
};

// Poll during playback keeps the button disabled; Finish alone does not enable it, only the next
// Poll does.
TEST_F(PlayerTest, ButtonIsDisabledFromPlayUntilTheTickAfterTheEnd) {
    PlayingDialog d(Preparation::ExistenceTest, true);
    d.player->ShowItem("hello.wav");
    EXPECT_TRUE(d.player->IsReady());
    EXPECT_EQ(fake.Loaded(), dir.Path() + "/hello.wav");
    d.player->PlayPressed();
    EXPECT_FALSE(d.button->IsEnabled());
    EXPECT_TRUE(d.player->IsPlaying());
    d.player->Poll();
    EXPECT_FALSE(d.button->IsEnabled()) << "still playing";
    fake.Finish();
    EXPECT_FALSE(d.button->IsEnabled()) << "only the next tick gives it back";
    d.player->Poll();
    EXPECT_TRUE(d.button->IsEnabled());
    EXPECT_FALSE(d.player->IsPlaying());
}

// The fake never reports playing; once the clock has moved by kStartTimeout since the press, Poll
// gives up and gives the button back.
TEST_F(PlayerTest, APlaybackThatNeverStartsEndsAfterTheTimeOut) {
    fake.neverStarts = true;
    PlayingDialog d(Preparation::ExistenceTest, false);
    d.player->ShowItem("hello.wav");
    d.player->PlayPressed();
    d.player->Poll();
    EXPECT_FALSE(d.button->IsEnabled()) << "the toolkit's state lags behind Play";
    clockNow += PronunciationPlayer::kStartTimeout;
    d.player->Poll();
    EXPECT_TRUE(d.button->IsEnabled());
}

// Absent, empty, climbing out of the folder and absolute names all count as missing in either
// preparation; each of the two presses shows the message and the button stays enabled.
TEST_F(PlayerTest, MissingRecordingGivesTheMessageAtEveryPress) {
    struct Case {
        Preparation preparation;
        const char* name;
    } cases[] = {{Preparation::ExistenceTest, "absent.wav"}, {Preparation::LoadResult, "absent.wav"},
                 {Preparation::ExistenceTest, ""},           {Preparation::ExistenceTest, "../hello.wav"},
                 {Preparation::LoadResult, "/etc/passwd"},   {Preparation::ExistenceTest, "a/../../x.wav"}};
    for (const Case& c : cases) {
        PlayingDialog d(c.preparation, true);
        guitest::MessageBoxRecorder boxes;
        d.player->ShowItem(c.name);
        EXPECT_FALSE(d.player->IsReady()) << c.name;
        d.player->PlayPressed();
        d.player->PlayPressed();
        ASSERT_EQ(boxes.Boxes().size(), 2u) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].message, "Pronounciation File Not Found");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Pronounciation File Not Found.");
        EXPECT_TRUE(d.button->IsEnabled());
        EXPECT_FALSE(d.player->IsPlaying());
    }
}

// With LoadResult readiness is what the load reports, so a back end that accepts an absent file
// makes the item ready.
TEST_F(PlayerTest, LoadResultTakesWhatTheBackEndSays) {
    fake.failMissingLoads = false;  // a back end that accepts anything
    PlayingDialog d(Preparation::LoadResult, true);
    d.player->ShowItem("absent.wav");
    EXPECT_TRUE(d.player->IsReady());
}

// With stopOnItemChange, showing an item while playing stops first, then gives the button back.
TEST_F(PlayerTest, ItemChangeStopsPlaybackAndGivesTheButtonBack) {
    PlayingDialog d(Preparation::LoadResult, true);
    d.player->ShowItem("hello.wav");
    d.player->PlayPressed();
    ASSERT_TRUE(fake.IsPlaying());
    fake.ClearCalls();
    d.player->ShowItem("hello.wav");
    EXPECT_FALSE(fake.IsPlaying());
    EXPECT_TRUE(d.button->IsEnabled());
    EXPECT_FALSE(d.player->IsPlaying());
    ASSERT_FALSE(fake.Calls().empty());
    EXPECT_EQ(fake.Calls()[0], "stop");
}

TEST_F(PlayerTest, WithoutTheStopOptionAnItemChangeLeavesPlaybackAlone) {
    PlayingDialog d(Preparation::ExistenceTest, false);
    d.player->ShowItem("hello.wav");
    d.player->PlayPressed();
    d.player->ShowItem("hello.wav");
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_FALSE(d.button->IsEnabled());
}

// AtPress touches the back end only at the press: an absent name brings one message, a present one
// is loaded and then played.
TEST_F(PlayerTest, AtPressTestsAndLoadsOnlyWhenPressed) {
    PlayingDialog d(Preparation::AtPress, false);
    d.player->ShowItem("hello.wav");
    EXPECT_TRUE(fake.Calls().empty());
    guitest::MessageBoxRecorder boxes;
    d.player->PlayPressed("absent.wav");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    d.player->PlayPressed("hello.wav");
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"load " + (dir.Path() + "/hello.wav").utf8_string(), "play"}));
    EXPECT_FALSE(d.button->IsEnabled());
}

// Each block destroys its dialog before the next; the absent file is never given to the back end.
TEST_F(PlayerTest, InitialFileOnlyWhenItExists) {
    {
        PlayingDialog d(Preparation::LoadResult, true, "hello.wav");
        EXPECT_EQ(fake.InitialFile(), dir.Path() + "/hello.wav");
    }
    {
        PlayingDialog d(Preparation::LoadResult, true, "absent.wav");
        EXPECT_EQ(fake.InitialFile(), "");
    }
}

// The back end lives with the dialog: one alive while open, none and nothing playing once it is
// gone.
TEST_F(PlayerTest, ClosingTheDialogWhilePlayingDestroysTheBackEnd) {
    {
        PlayingDialog d(Preparation::ExistenceTest, true);
        d.player->ShowItem("hello.wav");
        d.player->PlayPressed();
        EXPECT_EQ(fake.Live(), 1);
    }
    EXPECT_EQ(fake.Live(), 0);
    EXPECT_FALSE(fake.IsPlaying());
}

// Even a playback never seen playing is ended at the next Poll.
TEST_F(PlayerTest, APlaybackThatEndsBetweenTwoTicksGivesTheButtonBackAtTheNext) {
    PlayingDialog d(Preparation::ExistenceTest, true);
    d.player->ShowItem("hello.wav");
    d.player->PlayPressed();
    fake.Finish();  // started and ended before any tick saw it playing
    d.player->Poll();
    EXPECT_TRUE(d.button->IsEnabled());
    EXPECT_FALSE(d.player->IsPlaying());
}

// A failure after a good load turns the item from ready to unplayable; presses then show the
// message without any call to the back end, and a new ShowItem judges again.
TEST_F(PlayerTest, AnUnplayableRecordingCountsAsMissingAtEveryPress) {
    for (Preparation preparation : {Preparation::ExistenceTest, Preparation::LoadResult}) {
        PlayingDialog d(preparation, true);
        guitest::MessageBoxRecorder boxes;
        d.player->ShowItem("hello.wav");
        ASSERT_TRUE(d.player->IsReady());
        fake.Fail();  // the pipeline's error comes after the load
        EXPECT_FALSE(d.player->IsReady());
        EXPECT_TRUE(d.player->IsUnplayable());
        fake.ClearCalls();
        d.player->PlayPressed();
        d.player->PlayPressed();
        EXPECT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_TRUE(fake.Calls().empty()) << "nothing is played";
        EXPECT_TRUE(d.button->IsEnabled());
        EXPECT_FALSE(d.player->IsPlaying());
        // The next item's recording is judged afresh.
        d.player->ShowItem("hello.wav");
        EXPECT_TRUE(d.player->IsReady());
    }
}

// In all three preparations, twice in a row: no message until the Poll after the failure, then the
// button returns with exactly one more message.
TEST_F(PlayerTest, AFailureLearntWhilePlayingEndsThePlaybackWithTheMessage) {
    for (Preparation preparation : {Preparation::ExistenceTest, Preparation::LoadResult, Preparation::AtPress}) {
        PlayingDialog d(preparation, false);
        guitest::MessageBoxRecorder boxes;
        for (int press = 1; press <= 2; ++press) {
            d.player->ShowItem("hello.wav");
            d.player->PlayPressed("hello.wav");
            ASSERT_FALSE(d.button->IsEnabled());
            EXPECT_EQ(boxes.Boxes().size(), size_t(press - 1)) << "no message before the failure";
            fake.Fail();
            d.player->Poll();
            EXPECT_TRUE(d.button->IsEnabled());
            EXPECT_FALSE(d.player->IsPlaying());
            ASSERT_EQ(boxes.Boxes().size(), size_t(press)) << int(preparation);
            EXPECT_EQ(boxes.Boxes().back().message, "Pronounciation File Not Found");
        }
    }
}

// A load never answered counts as unplayable only from ShowItem plus kStartTimeout: one tick of
// the clock before, it does not; at that moment, it does.
TEST_F(PlayerTest, ALoadNeverAnsweredCountsAsUnplayableAfterTheTimeOut) {
    fake.neverLoads = true;
    PlayingDialog d(Preparation::ExistenceTest, true);
    guitest::MessageBoxRecorder boxes;
    d.player->ShowItem("hello.wav");
    EXPECT_FALSE(d.player->IsUnplayable()) << "the report may still come";
    clockNow += PronunciationPlayer::kStartTimeout - 1;
    EXPECT_FALSE(d.player->IsUnplayable());
    clockNow += 1;
    EXPECT_TRUE(d.player->IsUnplayable());
    d.player->PlayPressed();
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(d.button->IsEnabled());
}

// The lower-level calls: after PrepareExisting and Play, a failure shows IsStopped and
// IsUnplayable at once, with no Poll.
TEST_F(PlayerTest, StepMachinesSeeAnUnplayableRecordingEndAtOnce) {
    PlayingDialog d(Preparation::ExistenceTest, false);
    ASSERT_TRUE(d.player->PrepareExisting("hello.wav"));
    d.player->Play();
    EXPECT_FALSE(d.player->IsStopped());
    fake.Fail();
    EXPECT_TRUE(d.player->IsStopped());
    EXPECT_TRUE(d.player->IsUnplayable());
}

// The timeout bounds only the start; a playback still running after ten timeouts keeps the button
// until it ends.
TEST_F(PlayerTest, APlaybackLongerThanTheTimeOutIsNotCutShort) {
    PlayingDialog d(Preparation::ExistenceTest, false);
    d.player->ShowItem("hello.wav");
    d.player->PlayPressed();
    clockNow += 10 * PronunciationPlayer::kStartTimeout;
    d.player->Poll();
    EXPECT_FALSE(d.button->IsEnabled());
    fake.Finish();
    d.player->Poll();
    EXPECT_TRUE(d.button->IsEnabled());
}

// A short silent PCM file.
std::string Wav(int milliseconds) {
    // 8000 samples a second of one 16-bit channel; 300 ms gives 2400 samples, 4800 data bytes, and
    // a RIFF size of 36 + 4800.
    const uint32_t rate = 8000, samples = rate * uint32_t(milliseconds) / 1000;
    // Writes each field low byte first, as RIFF needs.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Format fields in order: PCM tag 1, one channel, sample rate, byte rate rate * 2, block align
    // 2, 16 bits.
    return "RIFF" + u32(36 + samples * 2) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
           u16(2) + u16(16) + "data" + u32(samples * 2) + std::string(samples * 2, '\0');
}

// The real back end, run in real time; each loop ends as soon as what it
// waits for has happened.
class RealPlayer : public testing::Test {
protected:
    void SetUp() override { dataFilesPath = dir.Path(); }
    void TearDown() override { dataFilesPath.clear(); }
    guitest::TempDir dir;
    guitest::MessageBoxRecorder boxes;
};

// For each length the button comes back no sooner than the recording's length and within a second
// after it, with no message.
TEST_F(RealPlayer, PlaysARecordingAndGivesTheButtonBackSoonAfterItsEnd) {
    for (int milliseconds : {40, 150, 300}) {
        const wxString name = wxString::Format("short%d.wav", milliseconds);
        dir.Write(name, Wav(milliseconds));
        PlayingDialog d(Preparation::ExistenceTest, true);
        ASSERT_NE(d.FindWindow("mediaCtrl"), nullptr);
        d.Show();
        d.player->ShowItem(name);
        ASSERT_TRUE(d.player->IsReady());
        // Taken just before the press so took covers the whole playback.
        const wxLongLong start = wxGetLocalTimeMillis();
        d.player->PlayPressed();
        EXPECT_FALSE(d.button->IsEnabled());
        // Waits at most 8000 ms, returning as soon as the button is enabled.
        guitest::RunUntil([&] { return d.button->IsEnabled(); }, 8000);
        const wxLongLong took = wxGetLocalTimeMillis() - start;
        EXPECT_TRUE(d.button->IsEnabled()) << milliseconds;
        EXPECT_GE(took.GetValue(), milliseconds) << "ended before the recording could have played";
        // At most a poll or two after the end, with room for a loaded machine.
        EXPECT_LT(took.GetValue(), milliseconds + 1000) << milliseconds << " ms came back late";
        EXPECT_FALSE(d.player->IsUnplayable());
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Walking a, b, a in LoadResult mode, each must be ready once the control has settled; a final
// press must end.
TEST_F(RealPlayer, WalkingItemsLoadsEachRecordingAsPlayable) {
    dir.Write("a.wav", Wav(40));
    dir.Write("b.wav", Wav(150));
    PlayingDialog d(Preparation::LoadResult, true, "a.wav");
    d.Show();
    for (const char* name : {"a.wav", "b.wav", "a.wav"}) {
        d.player->ShowItem(name);
        // Let the control settle on the loaded file, as a learner reading it would.
        guitest::RunUntil([] { return false; }, 300);
        EXPECT_TRUE(d.player->IsReady()) << name;
    }
    d.player->PlayPressed();
    EXPECT_TRUE(guitest::RunUntil([&] { return d.button->IsEnabled(); }, 8000));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// A file of 4000 bytes with no sound header, tried in each preparation: pressed at once and
// pressed after the back end has judged it, each press ends with one message.
TEST_F(RealPlayer, AFileThatIsNoSoundCountsAsMissingAtEveryPress) {
    dir.Write("junk.wav", std::string(4000, '\x5a'));
    for (Preparation preparation : {Preparation::ExistenceTest, Preparation::LoadResult, Preparation::AtPress}) {
        PlayingDialog d(preparation, false);
        d.Show();
        const size_t before = boxes.Boxes().size();
        // Pressed at once, before the back end has had its say: the playback
        // fails and the button comes back with the message.
        d.player->ShowItem("junk.wav");
        d.player->PlayPressed("junk.wav");
        EXPECT_TRUE(guitest::RunUntil([&] { return d.button->IsEnabled(); }, 8000)) << int(preparation);
        EXPECT_EQ(boxes.Boxes().size(), before + 1) << int(preparation);
        // Pressed again once the back end has judged the file.
        d.player->ShowItem("junk.wav");
        // AtPress judges nothing at ShowItem, so only the other two wait to see the file
        // unplayable.
        if (preparation != Preparation::AtPress) {
            EXPECT_TRUE(guitest::RunUntil([&] { return d.player->IsUnplayable(); }, 5000)) << int(preparation);
            EXPECT_FALSE(d.player->IsReady());
        }
        d.player->PlayPressed("junk.wav");
        EXPECT_TRUE(guitest::RunUntil([&] { return d.button->IsEnabled(); }, 8000));
        ASSERT_EQ(boxes.Boxes().size(), before + 2) << int(preparation);
        EXPECT_EQ(boxes.Boxes().back().message, "Pronounciation File Not Found");
        EXPECT_EQ(boxes.Boxes().back().caption, "Pronounciation File Not Found.");
    }
}

// The presenters load an item's recording once and play it two or three
// times: every playback plays the whole recording again and is seen ending.
TEST_F(RealPlayer, OneLoadedRecordingPlaysThreeTimesOverInFull) {
    constexpr int kMilliseconds = 300;
    dir.Write("replay.wav", Wav(kMilliseconds));
    PlayingDialog d(Preparation::ExistenceTest, false);
    d.Show();
    wxWindow* media = d.FindWindow("mediaCtrl");
    ASSERT_NE(media, nullptr);
    // Counts the control's own end reports; Skip passes the event on so other handlers still get
    // it.
    int finished = 0;
    media->Bind(wxEVT_MEDIA_FINISHED, [&](wxMediaEvent& event) {
        ++finished;
        event.Skip();
    });
    // Prepared once and played three times; each round must last the full length and bring one
    // more end report.
    ASSERT_TRUE(d.player->PrepareExisting("replay.wav"));
    for (int round = 1; round <= 3; ++round) {
        const wxLongLong start = wxGetLocalTimeMillis();
        d.player->Play();
        EXPECT_FALSE(d.player->IsStopped()) << "playback " << round;
        ASSERT_TRUE(guitest::RunUntil([&] { return d.player->IsStopped(); }, 8000)) << "playback " << round;
        const wxLongLong took = wxGetLocalTimeMillis() - start;
        EXPECT_EQ(finished, round) << "the control reported the end of playback " << round;
        EXPECT_GE(took.GetValue(), kMilliseconds) << "playback " << round << " ended before it could have played";
        EXPECT_FALSE(d.player->IsUnplayable()) << "playback " << round;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Through the lower-level calls both files stop within a second, and only the junk file counts as
// unplayable.
TEST_F(RealPlayer, StepMachinesSeeAShortOrUnplayableRecordingEndSoon) {
    dir.Write("short.wav", Wav(40));
    dir.Write("junk.wav", std::string(4000, '\x5a'));
    PlayingDialog d(Preparation::ExistenceTest, false);
    d.Show();
    for (const char* name : {"short.wav", "junk.wav"}) {
        ASSERT_TRUE(d.player->PrepareExisting(name));
        const wxLongLong start = wxGetLocalTimeMillis();
        d.player->Play();
        EXPECT_TRUE(guitest::RunUntil([&] { return d.player->IsStopped(); }, 8000)) << name;
        EXPECT_LT((wxGetLocalTimeMillis() - start).GetValue(), 1000) << name;
        EXPECT_EQ(d.player->IsUnplayable(), std::string(name) == "junk.wav");
    }
}

}  // namespace
