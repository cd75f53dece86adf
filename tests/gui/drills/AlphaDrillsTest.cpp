// The drill dialog with its real timer handler, the fake player and a set
// clock: reading, drawing, Start and Pause, sound and display, short lists.
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <algorithm>
#include <set>

#include "DrillFixture.h"

namespace {

using drilltest::Character;
using drilltest::DrillTest;
using drilltest::Element;
using drilltest::IndexOf;
using drilltest::Recording;
using drilltest::WriteConsonants;
using drilltest::WriteElements;
using drilltest::WriteVowels;

// Joins each entry's character and recording with "|" along the next links, so a whole list can be
// compared in one expectation.
std::vector<wxString> Characters(const drillListEntry* head) {
    std::vector<wxString> out;
    for (const drillListEntry* e = head; e; e = e->next) out.push_back(e->thaiCharacter + "|" + e->pronounciation);
    return out;
}

TEST_F(DrillTest, DrillReadingPairsEachRecordingWithTheCharacterBeforeIt) {
    // Each PRONOUNCIATION makes a record paired with the latest THAI_CHARACTER, so "A" is paired
    // twice. A character with no recording after it makes no record, which drops "B" and "D".
    // Names are matched case-sensitively, and any other name is ignored.
    WriteElements(dir.Path() + "/thaiAlphabet.lzq", {{"THAI_CHARACTER", "A"},
                                                     {"SYLLABLE_END", "ignored"},
                                                     {"PRONOUNCIATION", "a.wav"},
                                                     {"PRONOUNCIATION", "again.wav"},  // keeps "A"
                                                     {"THAI_CHARACTER", "B"},
                                                     {"THAI_CHARACTER", "C"},  // replaces "B"
                                                     {"thai_character", "lower case is another name"},
                                                     {"PRONOUNCIATION", "c.wav"},
                                                     {"THAI_CHARACTER", "D"}});      // no record
    // A recording before any character gives a record with an empty character, and an empty
    // recording still makes a record.
    WriteElements(dir.Path() + "/thaiVowels.lzq", {{"PRONOUNCIATION", "first.wav"},  // empty character
                                                   {"THAI_CHARACTER", "E"},
                                                   {"PRONOUNCIATION", ""}});
    Open();
    EXPECT_EQ(Characters(drills->GetConsonantList()), (std::vector<wxString>{"A|a.wav", "A|again.wav", "C|c.wav"}));
    EXPECT_EQ(Characters(drills->GetVowelList()), (std::vector<wxString>{"|first.wav", "E|"}));
    // The back links mirror the forward ones.
    const drillListEntry* last = drills->GetConsonantList()->next->next;
    EXPECT_EQ(last->next, nullptr);
    EXPECT_EQ(last->prev->prev, drills->GetConsonantList());
}

// Before any Start the step is 1 and the run state is 1, which the tests below use to mean
// stopped; the later tests show 0 as the running value.
TEST_F(DrillTest, ControlsAndLabelsAsBuilt) {
    WriteConsonants(dir, 44);
    Open();
    EXPECT_EQ(drills->GetId(), 37000);
    EXPECT_EQ(drills->GetTitle(), "Alpha Drills");
    EXPECT_EQ(Label(), "Start");
    EXPECT_EQ(drills->FindWindow(AlphaDrills::ID_RETURNBTN37)->GetLabel(), "Return");
    EXPECT_EQ(drills->SkillBox()->GetId(), 37000);
    EXPECT_EQ(drills->DelayBox()->GetId(), 37004);
    EXPECT_EQ(drills->CharacterSetBox()->GetId(), 37005);
    EXPECT_EQ(drills->SkillBox()->GetString(1), "Video Recognition");
    EXPECT_EQ(drills->DelayBox()->GetString(2), "Long Delay");
    EXPECT_EQ(drills->CharacterSetBox()->GetString(2), "Both");
    for (wxRadioBox* box : {drills->SkillBox(), drills->DelayBox(), drills->CharacterSetBox()})
        EXPECT_EQ(box->GetSelection(), 0);
    EXPECT_EQ(drills->GetDrillStep(), 1);
    EXPECT_EQ(drills->GetRunState(), 1);
    EXPECT_TRUE(ChoicesEnabled());
    EXPECT_TRUE(Display().empty());

    bool noteFound = false;
    for (wxWindow* child : drills->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            noteFound |= text->GetLabel() ==
                         "Ensure your speakers are on, and the volume is loud enough so that you\n"
                         "comfortably hear the exercises.  It is also recommended that you use a\n"
                         "clipboard and paper to practice writing the characters as you hear them\n"
                         "while doing these exercises.";
    EXPECT_TRUE(noteFound);
    // Nothing is loaded into the player until a character sounds.
    EXPECT_TRUE(fake.InitialFile().empty());
    EXPECT_TRUE(Loads().empty());
}

// The first press starts a repeating 250 ms timer owned by the dialog, disables the choices and
// sets the run state to 0; the second press undoes all of that. The third press shows that Start
// works again after a pause.
TEST_F(DrillTest, StartAndPauseSwitchLabelsChoicesAndTimer) {
    WriteConsonants(dir, 44);
    Open();
    wxTimer& timer = drills->Timer();
    EXPECT_EQ(timer.GetId(), 37100);
    EXPECT_EQ(timer.GetOwner(), static_cast<wxEvtHandler*>(drills));
    EXPECT_FALSE(timer.IsRunning());
    PressStartPause();
    EXPECT_EQ(Label(), "PAUSE");
    EXPECT_EQ(drills->GetRunState(), 0);
    EXPECT_TRUE(ChoicesDisabled());
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.GetInterval(), 250);
    EXPECT_FALSE(timer.IsOneShot());
    PressStartPause();
    // The label after a pause is in capitals, unlike the label the dialog is built with.
    EXPECT_EQ(Label(), "START");
    EXPECT_EQ(drills->GetRunState(), 1);
    EXPECT_TRUE(ChoicesEnabled());
    EXPECT_FALSE(timer.IsRunning());
    PressStartPause();
    EXPECT_EQ(Label(), "PAUSE");
    EXPECT_TRUE(timer.IsRunning());
}

TEST_F(DrillTest, ATickOfTheDrillTimerReachesTheStepMachine) {
    WriteConsonants(dir, 44);
    Open();
    PressStartPause();
    ASSERT_EQ(drills->GetDrillStep(), 1);
    // Tick runs the timer handler directly, so the step machine is driven without waiting for real
    // time.
    Tick();
    EXPECT_EQ(drills->GetDrillStep(), 2) << "the first tick draws";
    EXPECT_NE(drills->CurrentCharacter(), nullptr);
}

TEST_F(DrillTest, TheRunningTimerDrivesTheDrillInARealEventLoop) {
    WriteConsonants(dir, 44);
    Open();
    PressStartPause();
    // Bounded wait for the real timer's first tick.
    EXPECT_TRUE(guitest::RunUntil([&] { return drills->GetDrillStep() != 1; }, 3000));
}

// A delay radio selection and the number of seconds it is expected to give.
struct DelayCase {
    int selection;
    int seconds;
};

class DrillDelay : public DrillTest, public testing::WithParamInterface<DelayCase> {};

// Audio skill, traced with the Brief case (2 s): one tick draws and the next loads and plays the
// recording, while step 4 holds as long as it plays. After Finish, the ticks at finished+0, +1 and
// +2 keep the display blank, and at +3 the character shows. It then stays more than 3 seconds
// before being cleared, and the step returns to 1. No stop is sent, because the playback ended on
// its own.
TEST_P(DrillDelay, AudioPlaysFirstAndShowsAfterTheDelay) {
    WriteConsonants(dir, 44);
    Open();
    Choose(0, GetParam().selection, 0);
    PressStartPause();
    EXPECT_EQ(drills->GetDelay(), GetParam().seconds);

    Tick();  // draws
    ASSERT_NE(drills->CurrentCharacter(), nullptr);
    const wxString character = drills->CurrentCharacter()->thaiCharacter;
    EXPECT_TRUE(Loads().empty());
    Tick();  // sounds
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(Loads()[0], (dir.Path() + "/" + Recording('C', IndexOf(character))).utf8_string());
    EXPECT_EQ(fake.Calls().back(), "play");
    EXPECT_TRUE(drills->SoundFileFound());

    // The clock advances once per tick here, so five seconds pass while the fake keeps playing.
    for (int i = 0; i < 5; ++i, ++now) Tick();  // the recording goes on
    EXPECT_EQ(drills->GetDrillStep(), 4);
    EXPECT_TRUE(Display().empty());
    fake.Finish();
    const time_t finished = now;
    Tick();  // the delay begins
    for (; now <= finished + GetParam().seconds; ++now) {
        Ticks(4);
        EXPECT_TRUE(Display().empty()) << "shown too early at +" << now - finished;
    }
    Ticks(2);  // the wait ends, then the character shows
    EXPECT_EQ(Display(), character);

    const time_t shown = now;
    for (; now <= shown + 3; ++now) {
        Ticks(4);
        EXPECT_EQ(Display(), character) << "cleared too early at +" << now - shown;
    }
    Tick();
    EXPECT_TRUE(Display().empty());
    EXPECT_EQ(drills->GetDrillStep(), 1);
    EXPECT_EQ(Count("stop"), 0);
}

// Video skill: the second tick shows the character and starts the delay, and nothing is loaded
// until the clock passes shown+seconds. After playback ends the character stays more than 3
// seconds, then blanks. Step 17 then waits more than 2 seconds before returning to 1, and the next
// tick draws again.
TEST_P(DrillDelay, VideoShowsFirstPlaysAfterTheDelayThenBlanks) {
    WriteVowels(dir, 26);
    Open();
    Choose(1, GetParam().selection, 1);
    PressStartPause();

    Tick();  // draws
    EXPECT_TRUE(Display().empty());
    Tick();  // shows, and the delay begins
    ASSERT_NE(drills->CurrentCharacter(), nullptr);
    const wxString character = drills->CurrentCharacter()->thaiCharacter;
    EXPECT_EQ(drills->GetDrillKind(), 1);
    EXPECT_EQ(Display(), character);
    const time_t shown = now;
    for (; now <= shown + GetParam().seconds; ++now) {
        Ticks(4);
        EXPECT_TRUE(Loads().empty()) << "played too early at +" << now - shown;
    }
    Tick();
    ASSERT_EQ(Loads().size(), 1u);
    EXPECT_EQ(Loads()[0], (dir.Path() + "/" + Recording('V', IndexOf(character))).utf8_string());
    EXPECT_EQ(fake.Calls().back(), "play");

    Ticks(3);
    fake.Finish();
    const time_t finished = now;
    Tick();
    for (; now <= finished + 3; ++now) {
        Ticks(4);
        EXPECT_EQ(Display(), character) << "cleared too early at +" << now - finished;
    }
    Tick();
    EXPECT_TRUE(Display().empty());
    const time_t cleared = now;
    for (; now <= cleared + 2; ++now) {
        Ticks(4);
        EXPECT_EQ(drills->GetDrillStep(), 17);
    }
    Tick();
    EXPECT_EQ(drills->GetDrillStep(), 1);
    Tick();
    EXPECT_EQ(drills->GetDrillStep(), 2);  // the next character is drawn
}

// The three delay choices give 2, 4 and 6 seconds.
INSTANTIATE_TEST_SUITE_P(BriefMediumLong, DrillDelay,
                         testing::Values(DelayCase{0, 2}, DelayCase{1, 4}, DelayCase{2, 6}));

TEST_F(DrillTest, FortyFourConsonantDrawsCoverEachIndexOnce) {
    // Six consonants beyond the 44 are written, and each cycle of 44 draws must cover indices 0 to
    // 43 exactly once, never reaching 44 to 49.
    WriteConsonants(dir, 50);  // the last six are never drilled
    Open();
    PressStartPause();
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<int> seen;
        for (int i = 0; i < 44; ++i) {
            drills->GetConsonantChar();
            seen.insert(IndexOf(drills->CurrentCharacter()->thaiCharacter));
        }
        EXPECT_EQ(seen.size(), 44u) << "cycle " << cycle;
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), 43);
    }
}

// Past the end of its order each kind draws a fresh permutation: the 45th
// consonant and the 27th vowel begin a new order, not the same one again.
TEST_F(DrillTest, EachCycleOfDrawsIsAFreshPermutation) {
    // The false argument writes no recordings, as in the silent test below. The fixed seed makes
    // the drawn orders the same on every run.
    WriteConsonants(dir, 44, false);
    WriteVowels(dir, 26, false);
    srand(2024);
    Open();
    for (const auto& [set, count] : {std::pair{0, 44}, std::pair{1, 26}}) {
        Choose(0, 0, set);
        PressStartPause();
        const std::vector<const drillListEntry*> drawn = RunDraws(3 * count);
        PressStartPause();
        ASSERT_EQ(drawn.size(), size_t(3 * count));
        std::vector<std::vector<int>> cycles(3);
        // Draw i belongs to cycle i / count, so with 26 vowels draws 26 to 51 form the second
        // cycle.
        for (size_t i = 0; i < drawn.size(); ++i) cycles[i / size_t(count)].push_back(IndexOf(drawn[i]->thaiCharacter));
        for (const std::vector<int>& cycle : cycles)
            EXPECT_EQ(std::set<int>(cycle.begin(), cycle.end()).size(), size_t(count)) << "set " << set;
        // Two equal permutations of 26 or more by chance: about 1 in 4e26.
        EXPECT_NE(cycles[0], cycles[1]) << "set " << set;
        EXPECT_NE(cycles[1], cycles[2]) << "set " << set;
    }
}

TEST_F(DrillTest, VowelDrawsTakeOnlyTheFirstTwentySix) {
    // Of 30 vowels written, only indices 0 to 25 are ever drawn.
    WriteVowels(dir, 30, false);
    Open();
    Choose(0, 0, 1);
    PressStartPause();
    std::set<int> seen;
    for (const drillListEntry* e : RunDraws(26)) seen.insert(IndexOf(e->thaiCharacter));
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.rbegin(), 25);
}

TEST_F(DrillTest, DrillDrawsGoThroughTheConsonantOrder) {
    WriteConsonants(dir, 44, false);  // silent: every cycle runs on at once
    Open();
    PressStartPause();
    std::set<int> seen;
    for (const drillListEntry* e : RunDraws(44)) seen.insert(IndexOf(e->thaiCharacter));
    EXPECT_EQ(seen.size(), 44u);
}

// Within a run of the Both set, each draw switches between consonant and vowel, and the switching
// carries on across pauses and across runs of other sets. The 7, 6 and 8 draws of the three Both
// runs, 21 in all, are joined and checked pairwise, including at the joins. In a single set every
// draw's kind equals the set number.
TEST_F(DrillTest, BothAlternatesKindsAcrossPauseStartAndOtherSets) {
    WriteConsonants(dir, 44, false);
    WriteVowels(dir, 26, false);
    Open();
    std::vector<int> bothKinds;
    auto run = [&](int set, int skill, int draws) {
        Choose(skill, 0, set);
        PressStartPause();
        std::vector<int> kinds;
        RunDraws(draws, &kinds);
        PressStartPause();
        EXPECT_TRUE(Display().empty());
        if (set == 2) bothKinds.insert(bothKinds.end(), kinds.begin(), kinds.end());
        if (set != 2) {
            for (int kind : kinds) EXPECT_EQ(kind, set);
        }
    };
    run(2, 0, 7);
    run(2, 1, 6);
    run(0, 0, 2);
    run(1, 1, 1);
    run(2, 0, 8);
    ASSERT_EQ(bothKinds.size(), 21u);
    for (size_t i = 1; i < bothKinds.size(); ++i) EXPECT_NE(bothKinds[i], bothKinds[i - 1]) << "draw " << i;
}

// Video skill: two ticks show the character; moving the clock 3 seconds past the Brief delay lets
// the next tick play.
TEST_F(DrillTest, PauseClearsTheDisplayAndLeavesAPlayingRecordingAlone) {
    WriteConsonants(dir, 44);
    Open();
    Choose(1, 0, 0);
    PressStartPause();
    Ticks(2);
    EXPECT_FALSE(Display().empty());
    now += 3;
    Tick();  // plays
    ASSERT_TRUE(fake.IsPlaying());
    const wxString first = drills->CurrentCharacter()->thaiCharacter;

    // Pause blanks the display and resets the step to 1 without stopping the recording. A tick
    // after the pause leaves the step alone even though Tick calls the handler directly.
    PressStartPause();
    EXPECT_TRUE(Display().empty());
    EXPECT_EQ(drills->GetDrillStep(), 1);
    EXPECT_TRUE(fake.IsPlaying());
    EXPECT_EQ(Count("stop"), 0);
    Tick();  // the timer is stopped: a stray tick does nothing
    EXPECT_EQ(drills->GetDrillStep(), 1);

    // The next Start begins with a new draw, from where the order was.
    PressStartPause();
    Tick();
    EXPECT_EQ(drills->GetDrillStep(), 2);
    EXPECT_NE(drills->CurrentCharacter()->thaiCharacter, first);
    EXPECT_TRUE(fake.IsPlaying());
}

// With no recording file the delay begins right after the sound step (step 5), and 3 seconds later
// the character shows. No message box appears and nothing is loaded or played.
TEST_F(DrillTest, MissingRecordingDrillsSilentlyWithoutAMessage) {
    WriteConsonants(dir, 44, false);
    guitest::MessageBoxRecorder boxes;
    Open();
    PressStartPause();
    Ticks(2);
    EXPECT_FALSE(drills->SoundFileFound());
    Tick();  // nothing plays, so the delay begins at once
    EXPECT_EQ(drills->GetDrillStep(), 5);
    now += 3;
    Ticks(2);
    EXPECT_EQ(Display(), drills->CurrentCharacter()->thaiCharacter);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(Loads().empty());
    EXPECT_EQ(Count("play"), 0);
}

// Two recordings that point outside the data folder, one through "../" and one through an absolute
// path, are never loaded.
TEST_F(DrillTest, RecordingNamedOutsideTheDataFolderIsNotPlayed) {
    guitest::TempDir outside;
    outside.Write("secret.wav", "RIFF");
    const wxString climbing = "../" + wxFileName(outside.Path()).GetFullName() + "/secret.wav";
    // Confirms the climbing path really reaches the file, so a refusal to load cannot come from a
    // missing file.
    ASSERT_TRUE(wxFileName::FileExists(dir.Path() + "/" + climbing));
    WriteElements(dir.Path() + "/thaiAlphabet.lzq", {{"THAI_CHARACTER", "A"},
                                                     {"PRONOUNCIATION", climbing},
                                                     {"THAI_CHARACTER", "B"},
                                                     {"PRONOUNCIATION", outside.Path() + "/secret.wav"}});
    Open();
    PressStartPause();
    for (int i = 0; i < 2; ++i) RunDraws(1);
    Tick();
    EXPECT_TRUE(Loads().empty());
    EXPECT_EQ(Count("play"), 0);
}

// Lists shorter than their order: only records that exist are drawn, each
// once in every cycle of the order.
struct ShortList {
    int set;  // 0 consonants, 1 vowels
    int count;
};

class DrillShortList : public DrillTest, public testing::WithParamInterface<ShortList> {};

// Draws four cycles, and each full group of count consecutive draws must hold every index below
// count once; with a count of 1 every draw is index 0.
TEST_P(DrillShortList, DrawsOnlyRecordsThatExist) {
    const ShortList c = GetParam();
    if (c.set == 0)
        WriteConsonants(dir, c.count, false);
    else
        WriteVowels(dir, c.count, false);
    Open();
    Choose(0, 0, c.set);
    PressStartPause();
    ASSERT_EQ(drills->GetRunState(), 0);
    const std::vector<const drillListEntry*> drawn = RunDraws(4 * c.count);
    for (size_t start = 0; start + c.count <= drawn.size(); start += size_t(c.count)) {
        std::set<int> group;
        for (int i = 0; i < c.count; ++i) {
            ASSERT_NE(drawn[start + size_t(i)], nullptr);
            group.insert(IndexOf(drawn[start + size_t(i)]->thaiCharacter));
        }
        EXPECT_EQ(group.size(), size_t(c.count)) << "draws from " << start;
        EXPECT_LT(*group.rbegin(), c.count);
    }
}

// Lists of 1, 3 and 43 consonants and of 1 and 25 vowels, each shorter than its order of 44 or 26.
INSTANTIATE_TEST_SUITE_P(Lengths, DrillShortList,
                         testing::Values(ShortList{0, 1}, ShortList{0, 3}, ShortList{0, 43}, ShortList{1, 1},
                                         ShortList{1, 25}));

// With no consonant file the consonant list is null, and starting that set changes nothing: the
// label, run state and choices stay as they were, and ticks leave the step at 1.
TEST_F(DrillTest, SetWithNoCharactersDoesNotStart) {
    WriteVowels(dir, 26, false);  // no consonant file
    Open();
    EXPECT_EQ(drills->GetConsonantList(), nullptr);
    Choose(0, 0, 0);
    PressStartPause();
    EXPECT_EQ(Label(), "Start");
    EXPECT_EQ(drills->GetRunState(), 1);
    EXPECT_TRUE(ChoicesEnabled());
    Ticks(3);
    EXPECT_EQ(drills->GetDrillStep(), 1);
    EXPECT_TRUE(Display().empty());

    // The vowels can still be drilled.
    Choose(0, 0, 1);
    PressStartPause();
    EXPECT_EQ(Label(), "PAUSE");
    RunDraws(2);
}

// Both with no vowel file draws only consonants, never an empty draw.
TEST_F(DrillTest, BothWithOneFileMissingDrillsTheOtherKind) {
    WriteConsonants(dir, 44, false);  // no vowel file
    Open();
    Choose(0, 0, 2);
    PressStartPause();
    ASSERT_EQ(drills->GetRunState(), 0);
    std::vector<int> kinds;
    for (const drillListEntry* e : RunDraws(6, &kinds)) EXPECT_NE(e, nullptr);
    for (int kind : kinds) EXPECT_EQ(kind, 0);
}

// Each set is tried with no files at all; none starts, and the player is never called.
TEST_F(DrillTest, NoFilesAtAllNothingStarts) {
    Open();
    for (int set = 0; set < 3; ++set) {
        Choose(set % 2, 0, set);
        PressStartPause();
        EXPECT_EQ(drills->GetRunState(), 1) << set;
        EXPECT_EQ(Label(), "Start");
    }
    Ticks(2);
    EXPECT_TRUE(fake.Calls().empty());
}

// Skill, delay and set are read only when Start is pressed. Step 13 belongs to the video sequence
// and 4 to the audio one, as in the tests above, so the steps show which skill is in force.
TEST_F(DrillTest, ChoicesAreTakenAtStart) {
    WriteConsonants(dir, 44, false);
    WriteVowels(dir, 26, false);
    Open();
    Choose(1, 2, 1);
    PressStartPause();
    EXPECT_EQ(drills->GetDelay(), 6);
    EXPECT_EQ(drills->GetCharacterSet(), 1);
    // Changed behind the disabled boxes' backs: no effect until the next Start.
    Choose(0, 0, 0);
    Ticks(2);
    EXPECT_EQ(drills->GetDrillStep(), 13);
    EXPECT_EQ(drills->GetDrillKind(), 1);
    PressStartPause();
    PressStartPause();
    EXPECT_EQ(drills->GetDelay(), 2);
    EXPECT_EQ(drills->GetCharacterSet(), 0);
    Ticks(2);
    EXPECT_EQ(drills->GetDrillStep(), 4);
}

TEST_F(DrillTest, ReturnAndCloseBoxDestroyTheDialog) {
    WriteConsonants(dir, 44);
    // The Return button and the close box must each destroy the dialog, free every player (Live is
    // 0) and stop the recording that was playing.
    for (bool closeBox : {false, true}) {
        wxWeakRef<AlphaDrills> ref(Open());
        drills->Show();
        PressStartPause();
        Ticks(2);
        ASSERT_TRUE(fake.IsPlaying());
        if (closeBox)
            drills->Close();
        else
            guitest::Press(drills, AlphaDrills::ID_RETURNBTN37);
        guitest::Pump();
        EXPECT_FALSE(ref) << closeBox;
        EXPECT_EQ(fake.Live(), 0);
        EXPECT_FALSE(fake.IsPlaying());
        // The dialog is gone, so the fixture's pointer is cleared before the next pass or the
        // fixture's own cleanup uses it.
        drills = nullptr;
    }
}

TEST_F(DrillTest, ReturnEndsTheModalLoop) {
    WriteConsonants(dir, 44);
    wxWeakRef<AlphaDrills> ref(Open());
    // Return pressed inside the modal loop ends the loop and destroys the dialog.
    guitest::RunModal(drills, [&] {
        PressStartPause();
        Ticks(2);
        guitest::Press(drills, AlphaDrills::ID_RETURNBTN37);
    });
    guitest::Pump();
    EXPECT_FALSE(ref);
    EXPECT_EQ(fake.Live(), 0);
    drills = nullptr;
}

TEST_F(DrillTest, SampleCourseFillsBothOrders) {
    // Stages the sample course's data files, and skips the test when they hold no alphabet file.
    dataFilesPath = guitest::StageDataFiles();
    if (!wxFileName::FileExists(dataFilesPath + "/thaiAlphabet.lzq"))
        GTEST_SKIP() << "the sample course has no alphabet files";
    Open();
    int consonants = 0, vowels = 0;
    for (const drillListEntry* e = drills->GetConsonantList(); e; e = e->next) ++consonants;
    for (const drillListEntry* e = drills->GetVowelList(); e; e = e->next) ++vowels;
    EXPECT_GE(consonants, AlphaDrills::kConsonantCount);
    EXPECT_GE(vowels, AlphaDrills::kVowelCount);
}

}  // namespace
