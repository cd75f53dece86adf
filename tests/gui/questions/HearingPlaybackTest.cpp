// The hearing question's recording: tested for at every display, played by
// its button, watched by its own poll timer through the dialog's event table.
#include <wx/button.h>
#include <wx/timer.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"

namespace {

using questions::Enabled;
using Dialog = ExamHearingSkills;
constexpr int kPlay = Dialog::ID_THAIWORDORPHRASE19;
constexpr int kTimer = Dialog::ID_TIMER19;
// Used as both the message and the caption of the box, and compared word for word.
const wxString kMessage = "Pronounciation File Not Found";

class HearingPlaybackTest : public questions::QuestionFixture {
protected:
    // Two hearing questions, of which only the first has a recording; question 1 is shown at once,
    // so the recording is already loaded when each test starts.
    void SetUp() override {
        QuestionFixture::SetUp();
        Add(1, "one");
        Add(1, "two");
        WriteRecording("one.wav");
        dialog = std::make_unique<Dialog>(nullptr);
        Show(1);
    }
    void TearDown() override {
        dialog.reset();
        EXPECT_EQ(fake.Live(), 0) << "the media control went with the dialog";
        QuestionFixture::TearDown();
    }
    // Makes question `number` of 2 current and redraws the dialog.
    void Show(int number) {
        Point(At(number), number, 2);
        dialog->UpdateDisplay();
    }
    void Press() { guitest::Press(dialog.get(), kPlay); }
    void Tick() { questions::Tick(dialog.get(), kTimer); }
    // The poll timer belongs to the dialog's player.
    wxTimer& Timer() { return dialog->Player()->Timer(); }

    guitest::FakePlayer fake;
    std::unique_ptr<Dialog> dialog;
};

TEST_F(HearingPlaybackTest, EveryDisplayTestsForTheRecordingAndLoadsOnlyAnExistingOne) {
    EXPECT_TRUE(dialog->SoundFileFound());
    EXPECT_EQ(fake.InitialFile(), "") << "created with no file";
    EXPECT_EQ(fake.Loaded(), dir.Path() + "/one.wav");
    // Calls are cleared, so the check after Show(2) sees only that display's calls.
    fake.ClearCalls();
    Show(2);
    EXPECT_FALSE(dialog->SoundFileFound());
    EXPECT_TRUE(fake.Calls().empty()) << "no load for a missing file";
    // Question two's item: with an empty file name, and later a folder named like a recording, the
    // dialog must still find no file.
    items[1]->pronounciationFile.clear();
    Show(2);
    EXPECT_FALSE(dialog->SoundFileFound()) << "an empty name names the data folder, not a file";
    dir.Write("folder.wav/x", "");
    items[1]->pronounciationFile = "folder.wav";
    Show(2);
    EXPECT_FALSE(dialog->SoundFileFound()) << "a folder is no recording";
}

// The press plays the recording, disables the button and starts a repeating 250 ms timer that the
// dialog owns under kTimer. A tick while playing changes nothing. After the player stops, the next
// tick enables the button again, restores its cyan text and stops the timer.
TEST_F(HearingPlaybackTest, PlayingDisablesTheButtonUntilATickFindsThePlayerStopped) {
    EXPECT_FALSE(Timer().IsRunning());
    Press();
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_FALSE(Enabled(dialog.get(), kPlay));
    EXPECT_NE(dialog->FindWindow(kPlay)->GetForegroundColour(), wxColour(0, 255, 255)) << "looks disabled";
    ASSERT_TRUE(Timer().IsRunning()) << "the poll timer starts with the press";
    EXPECT_EQ(Timer().GetId(), kTimer);
    EXPECT_EQ(Timer().GetOwner(), dialog.get());
    EXPECT_EQ(Timer().GetInterval(), 250);
    EXPECT_FALSE(Timer().IsOneShot());
    Tick();
    EXPECT_FALSE(Enabled(dialog.get(), kPlay)) << "still playing";
    EXPECT_TRUE(Timer().IsRunning());
    fake.Finish();
    Tick();
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
    EXPECT_EQ(dialog->FindWindow(kPlay)->GetForegroundColour(), wxColour(0, 255, 255));
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_TRUE(Enabled(dialog.get(), Dialog::ID_RETURN19)) << "only the play button was disabled";
}

// A timer event with another id is not routed to the poll, so the button stays disabled until a
// tick with kTimer arrives.
TEST_F(HearingPlaybackTest, ATickOfAnotherIdDoesNotReachThePoll) {
    Press();
    Tick();
    fake.Finish();
    questions::Tick(dialog.get(), kTimer + 1);
    EXPECT_FALSE(Enabled(dialog.get(), kPlay));
    Tick();
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
}

// Showing another question during playback neither stops the player nor enables the button; only
// the next tick does.
TEST_F(HearingPlaybackTest, TheButtonStaysDisabledAcrossQuestionsUntilTheTick) {
    Press();
    Tick();
    Show(2);
    EXPECT_FALSE(Enabled(dialog.get(), kPlay)) << "a display neither stops nor enables";
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_TRUE(Timer().IsRunning());
    fake.Finish();
    Tick();
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
}

// A missing recording is reported once, only when the button is pressed. Nothing is played and no
// timer starts, and the button stays enabled.
TEST_F(HearingPlaybackTest, AMissingRecordingIsReportedAtThePressOnly) {
    guitest::MessageBoxRecorder boxes;
    Show(2);
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing said at display";
    Press();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].message, kMessage);
    EXPECT_EQ(boxes.Boxes()[0].caption, kMessage);
    EXPECT_TRUE(Enabled(dialog.get(), kPlay));
    EXPECT_FALSE(Timer().IsRunning());
    EXPECT_FALSE(fake.IsPlaying());
}

// In review mode (testingMode 1) the press plays the recording and disables the button just as it
// does in a test.
TEST_F(HearingPlaybackTest, TheRecordingPlaysInReviewToo) {
    testingMode = 1;
    Show(1);
    Press();
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_FALSE(Enabled(dialog.get(), kPlay));
}

}  // namespace
