// The exercise engine over real presenters with the fake player and a set
// clock: the pool, the order of items and skills, the end of the run, and
// what is left afterwards.
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <map>
#include <set>

#include "ExerciseFixture.h"
#include "StderrCapture.h"
#include "chapter/Exercises.h"
#include "content/RandomOrder.h"
#include "content/Scope.h"

namespace {

using exercisetest::Chapter;
using exercisetest::ContinueThenReturn;
using exercisetest::ExerciseTest;
using exercisetest::Item;
using exercisetest::ShowingDriver;

// Counts the top-level windows that are presenters, to catch one left behind after a run.
size_t PresentersAlive() {
    size_t alive = 0;
    for (wxWindow* w : wxTopLevelWindows) alive += dynamic_cast<ExercisePresenter*>(w) != nullptr;
    return alive;
}

class EngineTest : public ExerciseTest {
protected:
    // A unit of `items` items in chapter 1, each with its recording.
    void OneChapter(int items) {
        // Each item is named itemN and gets its own itemN.wav, so no showing runs into a missing
        // recording.
        std::vector<Item> list;
        for (int i = 0; i < items; ++i) {
            const wxString name = wxString::Format("item%d", i);
            list.push_back({name, name + ".wav"});
            WriteRecording(name + ".wav");
        }
        WriteUnit("Unit01.lzq", 1, {{1, list}});
        Choose(1, 1);
    }
    void Skills(bool listening, bool reading, bool recognition) {
        exHdr->exerciseListening = listening;
        exHdr->exerciseReading = reading;
        exHdr->exerciseRecognition = recognition;
    }
    // Sets numElements to the element count for the scope, the number the loaded pool is compared
    // with below.
    void Count(int scope) {
        exHdr->exerciseScope = scope;
        exHdr->numElements = CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount();
    }
    // Runs the engine as the chapter window does.
    void Run() {
        // Made, run and deleted in one go, so ExpectCleanEnd sees what is left after the
        // destructor.
        auto* engine = new Exercises(&parent, exHdr);
        engine->PerformExercises();
        delete engine;
    }
    void ExpectCleanEnd() {
        // The end of a run leaves continueWithExercises false and the pool's three list pointers
        // null.
        EXPECT_FALSE(continueWithExercises);
        EXPECT_EQ(exHdr->firstElement, nullptr);
        EXPECT_EQ(exHdr->lastElement, nullptr);
        EXPECT_EQ(exHdr->newElement, nullptr);
        EXPECT_EQ(PresentersAlive(), 0u);
        guitest::Pump();  // a presenter freed twice would show here under the sanitizer
        EXPECT_EQ(fake.Live(), 0);
    }
    // The engine's draws replayed: positions from a rescrambling order over
    // `size`, and with two or more skills one rand() per item for the skill.
    static std::vector<std::pair<int, int>> Expected(unsigned seed, int size, const std::vector<int>& skills,
                                                     size_t count) {
        // Seeding the same value and drawing in the same order as the engine reproduces its
        // sequence; one extra rand() in the engine would shift every later pair.
        srand(seed);
        RandomOrder order(size, true);
        std::vector<std::pair<int, int>> out;
        for (size_t i = 0; i < count; ++i) {
            int position = 0;
            if (i == 0)
                order.GetFirstValue(&position);
            else
                order.GetNextValue(&position);
            // With one skill no rand() is drawn. With several, rand() modulo the count picks an
            // index into skills; for example, rand() 7 over {0, 2} gives skills[1], which is 2.
            const int skill = skills.size() == 1 ? skills[0] : skills[size_t(rand()) % skills.size()];
            out.push_back({position, skill});
        }
        return out;
    }

    wxFrame parent{nullptr, wxID_ANY, "chapter"};
};

TEST_F(EngineTest, OneSkillShowsEveryItemInItsPresenterWithoutDrawingForTheSkill) {
    OneChapter(4);
    Skills(false, true, false);
    Count(0);
    // Eleven Continues and then Return make twelve showings, three passes over four items.
    ShowingDriver driver(ContinueThenReturn(11));
    srand(77);
    Run();
    ASSERT_EQ(driver.showings.size(), 12u);
    // The positions are exactly those of the order alone: no rand() in between.
    const auto expected = Expected(77, 4, {1}, 12);
    for (size_t i = 0; i < 12; ++i) {
        // Only reading is chosen, so every showing is in the presenter with id 150000.
        EXPECT_EQ(driver.showings[i].id, 150000) << i;
        EXPECT_EQ(driver.showings[i].thai, wxString::Format("item%d", expected[i].first)) << i;
    }
    ExpectCleanEnd();
}

TEST_F(EngineTest, EveryItemOnceInEachCycle) {
    OneChapter(5);
    Skills(true, false, false);
    Count(0);
    ShowingDriver driver(ContinueThenReturn(19));
    srand(5);
    Run();
    // Twenty showings split exactly into four cycles of five, and each cycle must hold five
    // different items.
    ASSERT_EQ(driver.showings.size(), 20u);
    for (size_t cycle = 0; cycle < 4; ++cycle) {
        std::set<wxString> seen;
        for (size_t i = 0; i < 5; ++i) seen.insert(driver.showings[cycle * 5 + i].thai);
        EXPECT_EQ(seen.size(), 5u) << "cycle " << cycle;
    }
    ExpectCleanEnd();
}

struct SkillCase {
    bool listening, reading, recognition;
    // skills lists the Kinds() indexes the flags turn on: 0 for listening, 1 for reading and 2 for
    // recognition.
    std::vector<int> skills;
};

class EngineSkills : public EngineTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(EngineSkills, EachItemDrawsItsSkillAfresh) {
    const SkillCase& c = GetParam();
    OneChapter(3);
    Skills(c.listening, c.reading, c.recognition);
    Count(0);
    ShowingDriver driver(ContinueThenReturn(29));
    srand(1234);
    Run();
    ASSERT_EQ(driver.showings.size(), 30u);
    const auto expected = Expected(1234, 3, c.skills, 30);
    std::set<int> used;
    for (size_t i = 0; i < 30; ++i) {
        EXPECT_EQ(driver.showings[i].thai, wxString::Format("item%d", expected[i].first)) << i;
        EXPECT_EQ(driver.showings[i].id, exercisetest::Kinds()[size_t(expected[i].second)].dialogId) << i;
        used.insert(driver.showings[i].id);
    }
    // Over thirty draws with this seed every chosen skill appears, so the set size equals the
    // number of skills chosen.
    EXPECT_EQ(used.size(), c.skills.size());
    ExpectCleanEnd();
}

INSTANTIATE_TEST_SUITE_P(Choices, EngineSkills,
                         testing::Values(SkillCase{true, true, false, {0, 1}}, SkillCase{true, false, true, {0, 2}},
                                         SkillCase{false, true, true, {1, 2}}, SkillCase{true, true, true, {0, 1, 2}}));

TEST_F(EngineTest, PresentersAreMadeWithTheirIdsCaptionsStylesAndParent) {
    OneChapter(2);
    Skills(true, true, true);
    Count(0);
    ShowingDriver driver(ContinueThenReturn(39));
    Run();
    std::map<wxWindowID, ShowingDriver::Showing> byId;
    for (const auto& s : driver.showings) byId.emplace(s.id, s);
    // Forty showings over two items met each of the three presenters at least once.
    ASSERT_EQ(byId.size(), 3u);
    for (const auto& kind : exercisetest::Kinds()) {
        const auto& s = byId.at(kind.dialogId);
        EXPECT_EQ(s.title, kind.caption);
        EXPECT_EQ(s.parent, &parent);
        // The four frame flags must be set, while other bits may also be present.
        for (long flag : {long(wxCAPTION), long(wxRESIZE_BORDER), long(wxSYSTEM_MENU), long(wxCLOSE_BOX)})
            EXPECT_EQ(s.style & flag, flag) << kind.name;
        // A border style would leave it without the manager's frame here.
        EXPECT_EQ(s.style & (wxSIMPLE_BORDER | wxNO_BORDER), 0) << kind.name;
    }
    ExpectCleanEnd();
}

TEST_F(EngineTest, PoolOfOneShowsTheSameItemEveryTime) {
    OneChapter(1);
    Skills(true, false, true);
    Count(0);
    ShowingDriver driver(ContinueThenReturn(6));
    Run();
    ASSERT_EQ(driver.showings.size(), 7u);
    for (const auto& s : driver.showings) EXPECT_EQ(s.thai, "item0");
    ExpectCleanEnd();
}

TEST_F(EngineTest, ReturnOrTheCloseBoxEndsTheRunAfterItsShowing) {
    for (bool closeBox : {false, true}) {
        // Each pass loads the unit afresh, and FreeUnitList at the end of the pass clears it for
        // the next.
        OneChapter(3);
        Skills(true, true, true);
        Count(0);
        // Two Continues, then the third showing ends by Return or by closing the window, which
        // gives three showings either way.
        ShowingDriver driver([closeBox](ExercisePresenter* p, size_t index) {
            if (index < 2)
                guitest::Press(p->ContinueButton());
            else if (closeBox)
                p->Close();
            else
                guitest::Press(p->ReturnButton());
        });
        Run();
        EXPECT_EQ(driver.showings.size(), 3u) << closeBox;
        ExpectCleanEnd();
        FreeUnitList();
    }
}

TEST_F(EngineTest, ReturnWhileTheRecordingPlaysEndsTheRunAtOnce) {
    OneChapter(2);
    Skills(true, false, false);
    Count(0);
    ShowingDriver driver([this](ExercisePresenter* p, size_t) {
        Tick(p);  // the first playback starts
        ASSERT_TRUE(fake.IsPlaying());
        guitest::Press(p->ReturnButton());
    });
    Run();
    EXPECT_EQ(driver.showings.size(), 1u);
    EXPECT_FALSE(fake.IsPlaying());  // destroyed with its presenter
    ExpectCleanEnd();
}

TEST_F(EngineTest, AutomaticItemsFollowOneAnotherUntilReturn) {
    OneChapter(2);
    Skills(false, false, true);
    Count(0);
    // Mode 1 with a pause of 2 makes the presenter move on by itself.
    exHdr->exerciseMode = 1;
    exHdr->exercisePause = 2;
    ShowingDriver driver([this](ExercisePresenter* p, size_t index) {
        if (index == 3) {
            guitest::Press(p->ReturnButton());
            return;
        }
        // The sequence ends the showing by itself.
        for (int i = 0; i < 400 && p->Timer().IsRunning(); ++i) {
            Tick(p);
            fake.Finish();
        }
        // The sequence ended the modal loop without any button press.
        EXPECT_FALSE(p->IsModal());
    });
    Run();
    EXPECT_EQ(driver.showings.size(), 4u);
    ExpectCleanEnd();
}

TEST_F(EngineTest, MissingRecordingEndsTheRunAfterTheMessage) {
    WriteRecording("here.wav");
    // Three items: one with a recording on disk, one naming an absent file and one with no file
    // name at all.
    WriteUnit("Unit01.lzq", 1, {{1, {{"present", "here.wav"}, {"absent", "gone.wav"}, {"nameless", ""}}}});
    Choose(1, 1);
    // Six seeds give different orders and skills, so the missing file is met at different points
    // of the run.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Skills(true, true, true);
        Count(0);
        guitest::MessageBoxRecorder boxes;
        ShowingDriver driver(ContinueThenReturn(1000));
        srand(seed);
        Run();
        ASSERT_EQ(boxes.Boxes().size(), 1u) << seed;
        // Nothing after the message, and only the item with a recording before it.
        for (const auto& s : driver.showings) EXPECT_EQ(s.thai, "present") << seed;
        EXPECT_LE(driver.showings.size(), 1u) << seed;  // a cycle of three holds it once
        const wxString text = boxes.Boxes()[0].message;
        EXPECT_EQ(boxes.Boxes()[0].caption, text);
        // Either of the two wordings passes.
        EXPECT_TRUE(text == "Pronounciation File Not Found" || text == "Pronounciation File Not Found.") << text;
        ExpectCleanEnd();
    }
}

TEST_F(EngineTest, MissingRecordingOfTheFirstItemShowsNoPresenterAndFreesEachOnce) {
    WriteUnit("Unit01.lzq", 1, {{1, {{"absent", "gone.wav"}}}});
    Choose(1, 1);
    // Each skill is run alone with the only item's recording absent, so the message must be that
    // skill's own missing-file text and no presenter opens.
    for (int skill = 0; skill < 3; ++skill) {
        Skills(skill == 0, skill == 1, skill == 2);
        Count(0);
        guitest::MessageBoxRecorder boxes;
        ShowingDriver driver(ContinueThenReturn(0));
        Run();
        EXPECT_TRUE(driver.showings.empty()) << skill;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << skill;
        EXPECT_EQ(boxes.Boxes()[0].message, exercisetest::Kinds()[size_t(skill)].missing);
        EXPECT_NE(exerciseItem, nullptr);  // left as it was: nothing reads it after the run
        ExpectCleanEnd();
    }
}

TEST_F(EngineTest, EmptyPoolEndsAtOnceWithAMessageAndNoPresenter) {
    WriteUnit("Unit01.lzq", 1, {{1, {}}, {2, {{"later", "later.wav"}}}});
    Choose(1, 1);
    Skills(true, true, true);
    Count(0);
    ASSERT_EQ(exHdr->numElements, 0);
    // The window count is taken before the run, so any window the engine made would show up in the
    // comparison below.
    const size_t windows = wxTopLevelWindows.size();
    guitest::MessageBoxRecorder boxes;
    ShowingDriver driver(ContinueThenReturn(0));
    auto* engine = new Exercises(&parent, exHdr);
    engine->PerformExercises();
    // Checked before delete, so the count shows that the run itself made no window.
    EXPECT_EQ(wxTopLevelWindows.size(), windows);  // no presenter was made
    delete engine;
    EXPECT_TRUE(driver.showings.empty());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "No Exercise Items Found");
    EXPECT_EQ(boxes.Boxes()[0].message,
              "The scope you selected holds no words or phrases to practise.\n"
              "Please re-run the wizard and select another scope.");
    EXPECT_EQ(fake.Live(), 0);
    EXPECT_EQ(exHdr->firstElement, nullptr);
    EXPECT_EQ(exerciseItem, nullptr);
}

TEST_F(EngineTest, ConstructionStartsTheRunAfresh) {
    // Stale values that the constructor must reset.
    continueWithExercises = false;
    exerciseElement stale;
    exerciseItem = &stale;
    Exercises engine(&parent, exHdr);
    EXPECT_TRUE(continueWithExercises);
    EXPECT_EQ(exerciseItem, nullptr);
    EXPECT_EQ(engine.NumSkills(), 0);
    // Put back so the flag the constructor set does not carry into later tests.
    continueWithExercises = false;
}

// The pool the engine loads for each scope, over well formed and broken
// units, holds as many items as the wizard counted.
TEST_F(EngineTest, PoolSizeEqualsTheCountForEveryScope) {
    WriteUnit("Unit01.lzq", 1, {{1, {{"a", "a.wav"}, {"b", "b.wav"}}}, {2, {{"c", "c.wav"}}}});
    {
        // Unit 2 is written element by element: an end before any begin, a Thai string outside any
        // element, a begin nested in a begin, a doubled end, and a last element never closed.
        FileDB db;  // a unit with a broken layout
        db.SetFileName(dir.Path() + "/Unit02.lzq");
        for (const char* name : {"UNIT_NUMBER", "CHAPTER_NUMBER"}) db.AddElement(name, "2\n", 0);
        db.AddElement(kEndElementData, "", 0);
        db.AddElement("THAI_STRING", "loose\n", 0);
        db.AddElement(kBeginElementData, "", 0);
        db.AddElement(kBeginElementData, "", 0);
        db.AddElement("THAI_STRING", "kept\n", 0);
        db.AddElement(kEndElementData, "", 0);
        db.AddElement(kEndElementData, "", 0);
        db.AddElement("CHAPTER_NUMBER", "1\n", 0);
        db.AddElement(kBeginElementData, "", 0);
        db.AddElement("THAI_STRING", "first\n", 0);
        db.AddElement(kEndElementData, "", 0);
        db.AddElement(kBeginElementData, "", 0);
        db.AddElement("THAI_STRING", "cut\n", 0);
        ASSERT_TRUE(db.WriteFile());
    }
    // Two units, three chapters and three scopes give eighteen pools; chapter 3 exists in neither
    // unit.
    for (int unit : {1, 2})
        for (long chapter : {1, 2, 3})
            for (int scope : {0, 1, 2}) {
                // The unit list is freed each time so that Choose loads the files again.
                FreeUnitList();
                Choose(unit, chapter);
                Count(scope);
                Exercises engine(&parent, exHdr);
                engine.LoadQuestionPool();
                int size = 0;
                for (const exerciseElement* e = exHdr->firstElement; e; e = e->next) ++size;
                EXPECT_EQ(size, exHdr->numElements) << unit << "/" << chapter << "/" << scope;
                // Deleting the pool clears all three list pointers.
                engine.DeleteQuestionPool();
                EXPECT_EQ(exHdr->firstElement, nullptr);
                EXPECT_EQ(exHdr->lastElement, nullptr);
                EXPECT_EQ(exHdr->newElement, nullptr);
            }
    // The engines here are built but never run, so the flag their constructors set is cleared
    // before the test ends.
    continueWithExercises = false;
}

TEST_F(EngineTest, HundredRunsOfPresentAndReturnLeaveNothingBehind) {
    // Drops the fake backend factory for all hundred runs.
    PronunciationPlayer::SetBackendFactory({});  // the real media control
    OneChapter(3);
    Count(0);
    guitest::Pump();
    const size_t windows = wxTopLevelWindows.size();
    guitest::TempDir logs;
    // Stderr goes to a file for the whole loop, so backend messages can be searched afterwards.
    guitest::StderrCapture capture(logs.Path() + "/stderr.txt");
    for (int round = 0; round < 100; ++round) {
        // Each skill in turn, and every seventh run with all three.
        const int skill = round % 3;
        // Every seventh round turns on all three skills, overriding the single skill chosen by
        // round % 3.
        const bool all = round % 7 == 0;
        Skills(all || skill == 0, all || skill == 1, all || skill == 2);
        ShowingDriver driver([this, round](ExercisePresenter* p, size_t) {
            Tick(p);
            // After the tick that starts playback, odd rounds close the window and even rounds
            // press Return.
            if (round % 2)
                p->Close();
            else
                guitest::Press(p->ReturnButton());
        });
        Run();
        guitest::Pump();
        ASSERT_EQ(driver.showings.size(), 1u) << round;
        // Every round must leave the top-level window count where it began.
        ASSERT_EQ(wxTopLevelWindows.size(), windows) << round;
        ASSERT_EQ(exHdr->firstElement, nullptr) << round;
    }
    const std::string text = capture.Text();
    // No CRITICAL line may appear in the captured stderr over all hundred runs.
    EXPECT_EQ(text.find("CRITICAL"), std::string::npos) << text;
}

}  // namespace
