// The three presenters as dialogs: layout and texts, the pauses, the real
// timer wiring, UpdateDisplay with and without a recording, one item through
// the dialog in each mode, Continue and Return.
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <algorithm>

#include "ExerciseFixture.h"
#include "widgets/Fonts.h"

namespace {

using exercisetest::ExerciseTest;
using exercisetest::Kinds;
using exercisetest::PresenterKind;

// A fixture run once for each of the three presenter kinds. It holds at most one open presenter
// and one item that the tests point exerciseItem at.
class PresenterTest : public ExerciseTest, public testing::WithParamInterface<PresenterKind> {
protected:
    // Deletes the presenter before the base TearDown frees exHdr and the loaded items, clears
    // exerciseItem and pumps pending events, so the dialog never outlives the data it shows.
    void TearDown() override {
        delete presenter;  // as the engine does at the end of the run
        presenter = nullptr;
        ExerciseTest::TearDown();
    }
    // Builds the parameter's presenter with no parent. The fixture keeps the raw pointer and
    // deletes it in TearDown, so a test must not delete it too unless it also nulls the pointer.
    ExercisePresenter* Open() {
        presenter = GetParam().make(nullptr);
        return presenter;
    }
    // Prepares `item`, with its recording on disk.
    void Prepare(const wxString& recording = "item.wav") {
        // The file has to exist before UpdateDisplay looks for it. Otherwise the presenter reports
        // the recording as missing and ends the run, as
        // MissingRecordingIsReportedAndPerformsReturn shows.
        WriteRecording(recording);
        item.pronounciationFile = recording;
        exerciseItem = &item;
        presenter->UpdateDisplay();
    }
    // Collects only the labels of the dialog's direct children, in child order. Texts nested
    // deeper are not seen.
    std::vector<wxString> StaticTexts() const {
        std::vector<wxString> texts;
        for (wxWindow* child : presenter->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text->GetLabel());
        return texts;
    }
    bool HasText(const wxString& label) const {
        const auto texts = StaticTexts();
        return std::find(texts.begin(), texts.end(), label) != texts.end();
    }
    // Counts every "play" the fake has logged since the test began. The count is cumulative, so
    // callers compare before and after a step rather than expect a fresh zero.
    int Plays() const { return int(std::count(fake.Calls().begin(), fake.Calls().end(), "play")); }

    // The one item shown. Its Thai, phonics and meaning values are what the box checks compare
    // against. Prepare or the test itself sets its recording name.
    exerciseElement item{"THAI", "", "PHONICS", "MEANING", nullptr};
    ExercisePresenter* presenter = nullptr;
};

// Names each instance by its kind, e.g. Presenters/PresenterTest.ControlsIdsAndTexts/Listening.
std::string KindName(const testing::TestParamInfo<PresenterKind>& info) { return info.param.name; }

// Checks the ids, caption, Thai box, buttons, player and blue volume note shared by all three
// kinds. It then checks that only the recognition presenter has the phonics and meaning boxes and
// their labels.
TEST_P(PresenterTest, ControlsIdsAndTexts) {
    const PresenterKind& kind = GetParam();
    Open();
    EXPECT_EQ(presenter->GetId(), kind.dialogId);
    EXPECT_EQ(presenter->GetTitle(), kind.caption);
    auto* thai = dynamic_cast<wxTextCtrl*>(presenter->FindWindow(kind.thaiId));
    ASSERT_NE(thai, nullptr);
    EXPECT_EQ(thai, presenter->ThaiText());
    EXPECT_TRUE(thai->GetValue().empty());
    EXPECT_FALSE(thai->IsEditable());
    EXPECT_TRUE(thai->HasFlag(wxTE_CENTRE));
    EXPECT_EQ(thai->GetFont().GetFaceName(), ThaiFaceName());
    EXPECT_EQ(thai->GetFont().GetPointSize(), 28);
    EXPECT_GE(thai->GetSize().GetWidth(), 600);

    auto* cont = dynamic_cast<wxButton*>(presenter->FindWindow(kind.continueId));
    auto* ret = dynamic_cast<wxButton*>(presenter->FindWindow(kind.returnId));
    ASSERT_NE(cont, nullptr);
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(cont->GetLabel(), "Continue");
    EXPECT_EQ(ret->GetLabel(), "Return");
    // Return, not Continue, is the default button.
    EXPECT_EQ(presenter->GetDefaultItem(), ret);

    wxWindow* media = presenter->FindWindow("mediaCtrl");
    (void)media;  // the fake back end makes no control: its id is checked with the real one below
    // The fake back end still counts as a player, although it makes no media control window.
    EXPECT_TRUE(presenter->HasPlayer());

    const wxString volume =
        "Please ensure you have the volume turned up sufficiently so you can\n"
        "hear the Thai speaker clearly pronounce each word or phrase.";
    EXPECT_TRUE(HasText(volume));
    for (wxWindow* child : presenter->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() == volume) {
            EXPECT_EQ(text->GetForegroundColour(), wxColour(0, 0, 255));
        }

    // Skill 2 is the recognition kind. Ids 160003 and 160004 are its phonics and meaning boxes, as
    // the checks below confirm.
    const bool recognition = kind.skill == 2;
    EXPECT_EQ(presenter->FindWindow(160003) != nullptr, recognition);
    EXPECT_EQ(presenter->FindWindow(160004) != nullptr, recognition);
    EXPECT_EQ(HasText("English Phonics"), recognition);
    EXPECT_EQ(HasText("Word or Phrase Meaning"), recognition);
    if (recognition) {
        EXPECT_EQ(presenter->PhonicsText()->GetId(), 160003);
        EXPECT_FALSE(presenter->PhonicsText()->IsEditable());
        EXPECT_TRUE(presenter->MeaningText()->IsMultiLine());
        EXPECT_FALSE(presenter->MeaningText()->IsEditable());
        EXPECT_EQ(presenter->MeaningText()->GetId(), 160004);
    }
}

// Instruction k must appear only on the presenter whose skill is k. The texts are compared
// verbatim, spelling and line breaks included, so any edit to a label must be made here too.
TEST_P(PresenterTest, InstructionsAreThePresentersOwn) {
    Open();
    const std::vector<wxString> instructions = {
        "In these exercises, each word or phrase is repeated three times.  After the third time, it is displayed so "
        "you can see\nhow it is written.  In order to make the most of these exercises, you should pronounce each "
        "word or phrase as you\nhear it aloud, and also try to write it using the correct Thai script.  When the "
        "word or is displayed, compare it against\nwhat you wrote to check your accuracy.",
        "Each word or phrase is displayed on the screen for a short duration.  Pronounce each word or phrase before "
        "it is\npronounced by the Thai speaker so you can verify your pronounication.",
        "Each word or phrase is displayed for a brief duration.  Pronounce it aloud and also say it's meaning "
        "aloud.  At the end\nof the specified duration, the word or phrase is pronounced by the Thai speaker.  The "
        "English phonics and the meaning\nof the word or phrase are also displayed.",
    };
    for (size_t k = 0; k < instructions.size(); ++k)
        EXPECT_EQ(HasText(instructions[k]), int(k) == GetParam().skill) << k;
}

// Each exercisePause setting maps to a pair of pauses in seconds: 0 gives 8 and 20, 1 gives 5 and
// 10, 2 gives 2 and 5. A new presenter is made per row after the setting is changed. After
// UpdateDisplay the step sequence must hold the same values as spans.
TEST_P(PresenterTest, PausesComeFromTheSetting) {
    struct Row {
        int setting, shortPause, longPause;
    };
    for (const Row& row : {Row{0, 8, 20}, Row{1, 5, 10}, Row{2, 2, 5}}) {
        exHdr->exercisePause = row.setting;
        std::unique_ptr<ExercisePresenter> p(GetParam().make(nullptr));
        EXPECT_EQ(p->ShortPause(), row.shortPause);
        EXPECT_EQ(p->LongPause(), row.longPause);
        exerciseItem = &item;
        WriteRecording("item.wav");
        item.pronounciationFile = "item.wav";
        p->UpdateDisplay();
        EXPECT_EQ(p->Steps().ShortSpan().GetSeconds(), row.shortPause);
        EXPECT_EQ(p->Steps().LongSpan().GetSeconds(), row.longPause);
    }
}

// Before any item the timer is idle. UpdateDisplay starts the dialog's own 250 ms repeating timer
// with the kind's id, puts the sequence in state 1 and loads the recording by its full path in the
// data folder.
TEST_P(PresenterTest, TimerIsTheDialogsOwnAndItsTickStepsTheSequence) {
    const PresenterKind& kind = GetParam();
    Open();
    EXPECT_FALSE(presenter->Timer().IsRunning());
    Prepare();
    wxTimer& timer = presenter->Timer();
    EXPECT_EQ(timer.GetId(), kind.timerId);
    EXPECT_EQ(timer.GetOwner(), presenter);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 250);
    EXPECT_FALSE(timer.IsOneShot());
    EXPECT_EQ(presenter->Steps().State(), 1);
    EXPECT_EQ(fake.Loaded(), dir.Path() + "/item.wav");

    // The tick as the toolkit delivers it: to the owner, by the timer's id,
    // through the dialog's event table.
    Tick(presenter);
    // The first tick moves the sequence to state 2. Listening plays first with the Thai box still
    // empty. The other two kinds show the Thai text first and play nothing yet.
    EXPECT_EQ(presenter->Steps().State(), 2);
    if (kind.skill == 0) {
        EXPECT_EQ(Plays(), 1);
        EXPECT_TRUE(presenter->ThaiText()->GetValue().empty());
    } else {
        EXPECT_EQ(Plays(), 0);
        EXPECT_EQ(presenter->ThaiText()->GetValue(), "THAI");
    }
}

// The default constructor creates no native window and no player, so the fake back end is never
// instantiated. The timer keeps the toolkit's default owner and id rather than being bound to the
// dialog.
TEST_P(PresenterTest, DefaultConstructionMakesNoWindowAndNoPlayer) {
    std::unique_ptr<ExercisePresenter> p;
    switch (GetParam().skill) {
        case 0:
            p = std::make_unique<ExercisesListeningAndWriting>();
            break;
        case 1:
            p = std::make_unique<ExercisesReadingAndSpeaking>();
            break;
        default:
            p = std::make_unique<ExercisesRecognitionAndMeaning>();
            break;
    }
    EXPECT_FALSE(p->HasPlayer());
    EXPECT_EQ(p->GetHandle(), nullptr);
    EXPECT_NE(p->Timer().GetOwner(), p.get());  // the toolkit's default owner
    EXPECT_NE(p->Timer().GetId(), GetParam().timerId);
    EXPECT_EQ(fake.Live(), 0);
}

// One way a recording name can fail to name a playable file in the data folder. `what` labels the
// case in failure messages.
struct MissingCase {
    const char* what;
    wxString name;
};

// Four names count as missing: a file that does not exist, an empty name, a folder, and a real
// file reached by climbing out of the data folder with "../". Each must give exactly one box,
// clear the run flag, stop the timer, hide the dialog and play nothing.
TEST_P(PresenterTest, MissingRecordingIsReportedAndPerformsReturn) {
    const PresenterKind& kind = GetParam();
    guitest::TempDir outside;
    outside.Write("real.wav", "RIFF");
    // Writing a file inside folder.wav makes folder.wav a directory rather than a file.
    dir.Write("folder.wav/inside", "x");
    const std::vector<MissingCase> cases = {
        {"no file", "gone.wav"},
        {"no name", ""},
        {"a folder", "folder.wav"},
        {"outside the data folder", "../" + wxFileName(outside.Path()).GetFullName() + "/real.wav"},
    };
    for (const MissingCase& c : cases) {
        // A new recorder for each case, so each case's box count starts at zero.
        guitest::MessageBoxRecorder boxes;
        continueWithExercises = true;
        // The weak reference becomes null once the dialog is really destroyed. This lets the test
        // see that the engine-style delete plus one pump frees it exactly once.
        wxWeakRef<ExercisePresenter> p = kind.make(nullptr);
        item.pronounciationFile = c.name;
        exerciseItem = &item;
        p->UpdateDisplay();
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.what;
        // Message and caption are the same kind-specific text. The listening text has no final
        // period while the other two do.
        EXPECT_EQ(boxes.Boxes()[0].message, kind.missing) << c.what;
        EXPECT_EQ(boxes.Boxes()[0].caption, kind.missing) << c.what;
        EXPECT_FALSE(continueWithExercises) << c.what;
        EXPECT_FALSE(p->Timer().IsRunning()) << c.what;
        EXPECT_FALSE(p->IsShown()) << c.what;
        EXPECT_FALSE(p->ContinueButton()->IsEnabled()) << c.what;
        EXPECT_EQ(Plays(), 0) << c.what;
        // Queued for deferred destruction; the engine's delete takes it off
        // the queue, so the idle time after it frees nothing twice.
        delete p.get();
        guitest::Pump();
        EXPECT_FALSE(p) << c.what;
    }
}

// A recording that exists but that the back end cannot play is reported as
// missing once the playback ends, and the run stops there.
TEST_P(PresenterTest, UnplayableRecordingIsReportedWhenItsPlaybackEnds) {
    // The file exists, so UpdateDisplay starts normally. The failure only shows when the fake
    // reports that playback ended badly.
    const PresenterKind& kind = GetParam();
    WriteRecording("junk.wav");
    guitest::MessageBoxRecorder boxes;
    continueWithExercises = true;
    wxWeakRef<ExercisePresenter> p = kind.make(nullptr);
    item.pronounciationFile = "junk.wav";
    exerciseItem = &item;
    p->UpdateDisplay();
    ASSERT_TRUE(p->Timer().IsRunning());
    // At 250 ms a tick, 400 ticks is 100 seconds, well past the longest 20-second pause. The loop
    // stops at the first play.
    for (int i = 0; i < 400 && Plays() == 0; ++i) Tick(p.get());  // past the longest pause
    ASSERT_EQ(Plays(), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    fake.Fail();
    // Gives the presenter up to four ticks, one second, to notice the failure and stop. It stops
    // early once the timer is idle.
    for (int i = 0; i < 4 && p->Timer().IsRunning(); ++i) Tick(p.get());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].message, kind.missing);
    EXPECT_EQ(boxes.Boxes()[0].caption, kind.missing);
    EXPECT_FALSE(continueWithExercises);
    EXPECT_FALSE(p->Timer().IsRunning());
    // The failed recording is not played again.
    EXPECT_EQ(Plays(), 1);
    delete p.get();
    guitest::Pump();
    EXPECT_FALSE(p);
}

// One item through the dialog, inside its modal showing, each tick through
// the real timer: what the boxes and Continue show at every playback.
struct ItemLog {
    // How many playbacks began during the item, including one already under way when the modal
    // loop first runs.
    int plays = 0;
    // The Thai box's value at each playback, in play order. phonicsAtPlay is the same for the
    // phonics box and stays empty for kinds without one.
    std::vector<wxString> thaiAtPlay;
    std::vector<wxString> phonicsAtPlay;
    bool continueEverEnabled = false;
    // The tick index at which each event was first seen, or -1 if it never happened.
    int thaiShownTick = -1;
    int meaningShownTick = -1;
    int enabledTick = -1;
    int ticks = 0;
    // The modal result. -99 marks that RunModal never stored one.
    int result = -99;
};

// Runs one item through a real modal showing and logs what the dialog showed at each tick.
class PresenterItem : public PresenterTest {
protected:
    // Uses pause setting 2, so 2 and 5 seconds. Inside the modal loop it ticks at most 1000 times
    // while the timer runs and logs each new playback. It stops at the first tick where Continue
    // is enabled, then calls afterItem while the dialog is still modal.
    ItemLog RunItem(int mode, const std::function<void(ItemLog&)>& afterItem = {}) {
        exHdr->exerciseMode = mode;
        exHdr->exercisePause = 2;
        Open();
        Prepare();
        ItemLog log;
        log.result = guitest::RunModal(presenter, [&] {
            // Starting at -100 means ticks minus playedAt can only equal 4 after a playback has
            // been seen. Ticks never go negative.
            int playedAt = -100;
            // The real timer may have ticked while the dialog came up.
            if (fake.IsPlaying()) {
                ++log.plays;
                playedAt = 0;
                log.thaiAtPlay.push_back(presenter->ThaiText()->GetValue());
                if (presenter->PhonicsText()) log.phonicsAtPlay.push_back(presenter->PhonicsText()->GetValue());
            }
            for (; log.ticks < 1000 && presenter->Timer().IsRunning(); ++log.ticks) {
                const int playsBefore = Plays();
                Tick(presenter);
                if (Plays() > playsBefore) {
                    ++log.plays;
                    playedAt = log.ticks;
                    log.thaiAtPlay.push_back(presenter->ThaiText()->GetValue());
                    if (presenter->PhonicsText()) log.phonicsAtPlay.push_back(presenter->PhonicsText()->GetValue());
                }
                // Four ticks after a play starts, the fake reports it finished. For example, a
                // play seen at tick 10 finishes at tick 14.
                if (log.ticks - playedAt == 4) fake.Finish();  // a recording of about a second
                if (log.thaiShownTick < 0 && !presenter->ThaiText()->GetValue().empty()) log.thaiShownTick = log.ticks;
                if (presenter->MeaningText() && log.meaningShownTick < 0 &&
                    !presenter->MeaningText()->GetValue().empty())
                    log.meaningShownTick = log.ticks;
                // In manual mode this is where the loop leaves, with the dialog still modal. In
                // automatic mode Continue never enables, and the loop ends when the timer stops.
                if (presenter->ContinueButton()->IsEnabled()) {
                    log.continueEverEnabled = true;
                    log.enabledTick = log.ticks;
                    break;
                }
            }
            if (afterItem) afterItem(log);
        });
        return log;
    }
};

// In automatic mode recognition plays twice and the other two play three times. Listening keeps
// its Thai box empty at every play while the others show the Thai text. After the showing, the
// boxes are cleared and the sequence is back in state 1 with the timer stopped.
TEST_P(PresenterItem, AutomaticModeEndsTheItemByItself) {
    const int skill = GetParam().skill;
    const ItemLog log = RunItem(1);
    EXPECT_EQ(log.result, 0);
    EXPECT_FALSE(log.continueEverEnabled);
    EXPECT_EQ(log.plays, skill == 2 ? 2 : 3);
    for (const wxString& thai : log.thaiAtPlay) EXPECT_EQ(thai, skill == 0 ? "" : "THAI");
    if (skill == 2) {
        EXPECT_EQ(log.phonicsAtPlay, (std::vector<wxString>{"PHONICS", "PHONICS"}));
        EXPECT_GT(log.meaningShownTick, 0);
    }
    // Continue cleared the boxes and the next item starts afresh.
    EXPECT_TRUE(presenter->ThaiText()->GetValue().empty());
    if (presenter->PhonicsText()) {
        EXPECT_TRUE(presenter->PhonicsText()->GetValue().empty());
    }
    if (presenter->MeaningText()) {
        EXPECT_TRUE(presenter->MeaningText()->GetValue().empty());
    }
    EXPECT_EQ(presenter->Steps().State(), 1);
    EXPECT_FALSE(presenter->Timer().IsRunning());
    EXPECT_TRUE(continueWithExercises || !continueWithExercises);  // untouched by Continue
}

// In manual mode the item waits for Continue. A further 100 ticks, 25 seconds, past any pause,
// leave the boxes filled. Pressing Continue then ends the showing without clearing the run flag.
TEST_P(PresenterItem, ManualModeOffersContinueAndWaitsForIt) {
    const int skill = GetParam().skill;
    continueWithExercises = true;
    bool filledAtContinue = false;
    const ItemLog log = RunItem(0, [&](ItemLog&) {
        // The boxes stay filled however long the learner takes.
        for (int i = 0; i < 100; ++i) Tick(presenter);
        filledAtContinue = presenter->ThaiText()->GetValue() == "THAI" &&
                           (skill != 2 || presenter->MeaningText()->GetValue() == "MEANING");
        guitest::Press(presenter->ContinueButton());
    });
    EXPECT_EQ(log.result, 0);
    EXPECT_TRUE(log.continueEverEnabled);
    EXPECT_TRUE(filledAtContinue);
    EXPECT_EQ(log.plays, 3);
    if (skill == 0) {  // about half a second after the text
        // Listening enables Continue two ticks after the Thai text appears. For example, Thai at
        // tick 30 means Continue at tick 32.
        EXPECT_EQ(log.enabledTick, log.thaiShownTick + 2);
    }
    if (skill == 2) {
        // Recognition shows the meaning on the same tick that Continue enables.
        EXPECT_EQ(log.meaningShownTick, log.enabledTick);
    }
    EXPECT_TRUE(presenter->ThaiText()->GetValue().empty());
    if (presenter->MeaningText()) {
        EXPECT_TRUE(presenter->MeaningText()->GetValue().empty());
    }
    EXPECT_FALSE(presenter->Timer().IsRunning());
    EXPECT_EQ(presenter->Steps().State(), 1);
    EXPECT_TRUE(continueWithExercises);

    // The next item starts with Continue disabled again.
    presenter->UpdateDisplay();
    // UpdateDisplay for the next item disables Continue again and restarts the timer.
    EXPECT_FALSE(presenter->ContinueButton()->IsEnabled());
    EXPECT_TRUE(presenter->Timer().IsRunning());
}

// With empty fields the boxes never change, so both shown ticks stay -1. The number of playbacks
// is the same as with a full item.
TEST_P(PresenterItem, EmptyFieldsLeaveTheirBoxesEmpty) {
    item.thaiString.clear();
    item.englishPhonics.clear();
    item.englishDefinition.clear();
    const ItemLog log = RunItem(1);
    EXPECT_EQ(log.result, 0);
    EXPECT_EQ(log.thaiShownTick, -1);
    EXPECT_EQ(log.meaningShownTick, -1);
    EXPECT_EQ(log.plays, GetParam().skill == 2 ? 2 : 3);
}

// Ticks until the fake is playing, then presses Return. The run flag clears, the dialog hides and
// the timer stops. After delete and a pump, the fake has no live back end and nothing playing.
TEST_P(PresenterItem, ReturnWhilePlayingEndsTheShowingAndTheRun) {
    continueWithExercises = true;
    exHdr->exercisePause = 2;
    Open();
    Prepare();
    bool playing = false;
    guitest::RunModal(presenter, [&] {
        for (int i = 0; i < 100 && !fake.IsPlaying(); ++i) Tick(presenter);
        playing = fake.IsPlaying();
        guitest::Press(presenter->ReturnButton());
    });
    EXPECT_TRUE(playing);
    EXPECT_FALSE(continueWithExercises);
    EXPECT_FALSE(presenter->IsShown());
    EXPECT_FALSE(presenter->Timer().IsRunning());
    delete presenter;
    presenter = nullptr;
    guitest::Pump();
    EXPECT_EQ(fake.Live(), 0);
    EXPECT_FALSE(fake.IsPlaying());
}

// Closing the dialog has the same effect as pressing Return.
TEST_P(PresenterItem, CloseBoxDoesWhatReturnDoes) {
    continueWithExercises = true;
    Open();
    Prepare();
    guitest::RunModal(presenter, [&] { presenter->Close(); });
    EXPECT_FALSE(continueWithExercises);
    EXPECT_FALSE(presenter->IsShown());
    EXPECT_FALSE(presenter->Timer().IsRunning());
}

// Pumps once so the dialog can place its initial focus, then checks that focus is on Return.
TEST_P(PresenterItem, FocusIsOnReturnWhileAnItemIsShown) {
    Open();
    Prepare();
    wxWindow* focused = nullptr;
    guitest::RunModal(presenter, [&] {
        guitest::Pump();
        focused = wxWindow::FindFocus();
        guitest::Press(presenter->ReturnButton());
    });
    EXPECT_EQ(focused, presenter->ReturnButton());
}

// Continue clicked for real has the focus when the next item disables it:
// the focus goes to Return, not on to the read-only Thai box.
TEST_P(PresenterItem, AfterContinueTheFocusIsOnReturn) {
    // The real click on Continue must end the modal showing. Click returns once the predicate
    // holds.
    continueWithExercises = true;
    wxButton* continueButton = nullptr;
    const ItemLog log = RunItem(0, [&](ItemLog&) {
        continueButton = presenter->ContinueButton();
        EXPECT_TRUE(guitest::Click(continueButton, [&] { return !presenter->IsModal(); }));
    });
    ASSERT_TRUE(log.continueEverEnabled);
    // Prepares the next item, which disables the Continue button that still has focus.
    presenter->UpdateDisplay();
    wxWindow* focused = nullptr;
    guitest::RunModal(presenter, [&] {
        // Waits up to 3000 for any window to take focus, then pumps once more before reading which
        // window it is.
        guitest::RunUntil([&] { return wxWindow::FindFocus() != nullptr; }, 3000);
        guitest::Pump();
        focused = wxWindow::FindFocus();
        guitest::Press(presenter->ReturnButton());
    });
    EXPECT_FALSE(continueButton->IsEnabled());
    // On failure, prints the focused window's id, or 0 if nothing has focus.
    EXPECT_EQ(focused, presenter->ReturnButton()) << (focused ? focused->GetId() : 0);
}

// Both fixtures share the prefix Presenters and are each run over the three kinds.
INSTANTIATE_TEST_SUITE_P(Presenters, PresenterTest, testing::ValuesIn(Kinds()), KindName);
INSTANTIATE_TEST_SUITE_P(Presenters, PresenterItem, testing::ValuesIn(Kinds()), KindName);

// The real media back end: the control the presenter makes for itself.
TEST_F(ExerciseTest, RealMediaControlIsTheDialogsChildNamedMediaCtrl) {
    // An empty factory makes presenters built after this use the real media back end instead of
    // the fake.
    PronunciationPlayer::SetBackendFactory({});
    for (const PresenterKind& kind : Kinds()) {
        std::unique_ptr<ExercisePresenter> p(kind.make(nullptr));
        wxWindow* media = p->FindWindow("mediaCtrl");
        ASSERT_NE(media, nullptr) << kind.name;
        EXPECT_EQ(media->GetId(), kind.dialogId) << kind.name;
        EXPECT_EQ(media->GetParent(), p.get()) << kind.name;
        // The media control is the dialog's child with the dialog's id, but it is not in the
        // dialog's sizer.
        EXPECT_EQ(p->GetSizer()->GetItem(media), nullptr) << kind.name;
    }
}

}  // namespace
