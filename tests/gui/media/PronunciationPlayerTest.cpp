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
        player = std::make_unique<PronunciationPlayer>(this, options);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { player->Poll(); }, 5100);
    }
    wxButton* button;
    std::unique_ptr<PronunciationPlayer> player;
};

class PlayerTest : public testing::Test {
protected:
    void SetUp() override {
        dataFilesPath = dir.Path();
        dir.Write("hello.wav", "RIFF");
        clockNow = 1000;
        SetClockForTesting([this] { return clockNow; });
    }
    void TearDown() override {
        SetClockForTesting({});
        dataFilesPath.clear();
    }
    guitest::TempDir dir;
    guitest::FakePlayer fake;
    time_t clockNow = 0;
};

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

TEST_F(PlayerTest, LoadResultTakesWhatTheBackEndSays) {
    fake.failMissingLoads = false;  // a back end that accepts anything
    PlayingDialog d(Preparation::LoadResult, true);
    d.player->ShowItem("absent.wav");
    EXPECT_TRUE(d.player->IsReady());
}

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

// A short silent PCM file.
std::string Wav(int milliseconds) {
    const uint32_t rate = 8000, samples = rate * uint32_t(milliseconds) / 1000;
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    return "RIFF" + u32(36 + samples * 2) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
           u16(2) + u16(16) + "data" + u32(samples * 2) + std::string(samples * 2, '\0');
}

TEST(RealPlayer, PlaysAShortRecordingAndGivesTheButtonBack) {
    guitest::TempDir dir;
    dir.Write("short.wav", Wav(300));
    dataFilesPath = dir.Path();
    PlayingDialog d(Preparation::ExistenceTest, true);
    ASSERT_NE(d.FindWindow("mediaCtrl"), nullptr);
    d.Show();
    d.player->ShowItem("short.wav");
    ASSERT_TRUE(d.player->IsReady());
    const wxLongLong start = wxGetLocalTimeMillis();
    d.player->PlayPressed();
    EXPECT_FALSE(d.button->IsEnabled());
    // Real playback runs in real time; the loop ends as soon as it is over.
    guitest::RunUntil([&] { return d.button->IsEnabled(); }, 8000);
    const wxLongLong took = wxGetLocalTimeMillis() - start;
    EXPECT_TRUE(d.button->IsEnabled());
    EXPECT_GE(took.GetValue(), 250) << "ended before the recording could have played";
    EXPECT_LT(took.GetValue(), 300 + 1500) << "came back long after the end";
    dataFilesPath.clear();
}

}  // namespace
