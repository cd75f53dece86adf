#pragma once

// A test run with stand-in dialogs in the run's four slots. Each stand-in
// question dialog plays the exchange a real one plays: before it ends its
// modal loop with 0 it sets action, selection and answer in ceq. What it
// answers comes from the test's script, one entry per showing.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../../content/TestBytes.h"
#include "GuiTest.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/ExamDialogs.h"
#include "testing/core/Exam.h"
#include "widgets/DeferredDestroyDialog.h"
#include "widgets/DialogCreation.h"

namespace examtest {

// What a stand-in leaves in ceq when a showing ends.
struct Answer {
    int action = EXAM_ACTION_NEXT;
    int selection = 0;
    wxString answer;
};
using Reply = std::function<Answer(const examQuestion& shown)>;

inline Reply Press(int action) {
    return [action](const examQuestion&) { return Answer{action, 0, ""}; };
}

// How a dialog was made.
struct Made {
    wxWindow* parent;
    wxWindowID id;
    wxString title;
    wxPoint pos;
    wxSize size;
    long style;
};

// What the dialog saw at one UpdateDisplay.
struct Showing {
    wxWindowID dialog;
    int questionNumber;
    int numQuestions;
    int skill;
    const examQuestion* question;
    bool cursorOnQuestion;  // currEQ names the question shown
    int testingMode;
    wxString thai;  // the Thai text of the item asked about
};

struct Record {
    std::vector<Made> questionDialogs;
    std::vector<wxWeakRef<wxDialog>> alive;
    std::vector<Showing> showings;
    std::deque<Reply> script;
    int shownWithoutUpdate = 0;

    bool scoreMade = false;
    Made score{};
    int scoreCorrect = -1;
    int scoreIncorrect = -1;
    float scorePercentage = -1;
    bool scoreSawRun = false;  // questions and ceq still there while it is up
    bool scoreClosesItself = true;
    wxWeakRef<wxDialog> scoreAlive;
};

inline Record* g_record = nullptr;

class StandInQuestion : public wxDialog {
public:
    StandInQuestion(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                    long style) {
        CreateDialogWindow(*this, parent, id, title, pos, size, style, [] {});
        g_record->questionDialogs.push_back({parent, id, title, pos, size, style});
        g_record->alive.emplace_back(this);
    }

    void UpdateDisplay() {
        g_record->showings.push_back({GetId(), ceq->questionNumber, ceq->numQuestions, ceq->skill, ceq->question,
                                      currEQ == ceq->question, testingMode, ceq->question->item->thaiString});
        updated = true;
        CallAfter([this] { AnswerWhenModal(); });
    }

private:
    void AnswerWhenModal() {
        if (!IsModal()) {
            CallAfter([this] { AnswerWhenModal(); });
            return;
        }
        if (!updated) ++g_record->shownWithoutUpdate;
        updated = false;
        Answer answer{EXAM_ACTION_RETURN, 0, ""};
        if (g_record->script.empty()) {
            ADD_FAILURE() << "showing " << g_record->showings.size() << " has no answer in the script";
        } else {
            answer = g_record->script.front()(*ceq->question);
            g_record->script.pop_front();
        }
        ceq->action = answer.action;
        ceq->selection = answer.selection;
        ceq->answer = answer.answer;
        EndModal(0);
    }

    bool updated = false;
};

class StandInScore : public DeferredDestroyDialog {
public:
    StandInScore(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style) {
        CreateDialogWindow(*this, parent, id, title, pos, size, style, [] {});
        g_record->scoreMade = true;
        g_record->score = {parent, id, title, pos, size, style};
        g_record->scoreCorrect = numCorrect;
        g_record->scoreIncorrect = numIncorrect;
        g_record->scorePercentage = percentageCorrect;
        g_record->scoreAlive = this;
        CallAfter([this] { CloseWhenModal(); });
    }

private:
    void CloseWhenModal() {
        if (!IsModal()) {
            CallAfter([this] { CloseWhenModal(); });
            return;
        }
        g_record->scoreSawRun = firstEQ && ceq && stHdr;
        if (g_record->scoreClosesItself)
            Destroy();  // its Return
        else
            EndModal(wxID_OK);
    }
};

class ExamRunTest : public testing::Test {
protected:
    void SetUp() override {
        saved = ExamDialogs();
        ExamDialogs() = {MakeQuestionDialog<StandInQuestion>(), MakeQuestionDialog<StandInQuestion>(),
                         MakeQuestionDialog<StandInQuestion>(), MakeScoreDialog<StandInScore>()};
        g_record = &record;
        frame = new wxFrame(nullptr, wxID_ANY, "chapter");
        stHdr = &settings;
    }
    void TearDown() override {
        ExamDialogs() = saved;
        g_record = nullptr;
        stHdr = nullptr;
        frame->Destroy();
        guitest::Pump();
        FreeUnitList();
        currChapterNumber = 0;
    }

    // A unit file in the temporary folder, chosen at `chapter`.
    void Course(const std::string& unitBytes, long chapter) {
        dir.Write("Unit01.lzq", unitBytes);
        BuildUnitList(dir.Path());
        currUL = firstUL;
        ASSERT_NE(currUL, nullptr);
        currUnitNumber = currUL->number;
        currChapterNumber = chapter;
    }
    void Settings(int scope, int questions, bool reading, bool hearing, bool writing) {
        settings.testScope = scope;
        settings.numElements = CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount();
        settings.numQuestions = questions;
        settings.testReading = reading;
        settings.testHearing = hearing;
        settings.testWriting = writing;
    }
    void Script(std::vector<Reply> replies) { record.script.assign(replies.begin(), replies.end()); }

    // Runs the whole test as the chapter window does, a watchdog ending any
    // modal loop that is left hanging.
    void Run() {
        guitest::AllowModal allow;
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            ADD_FAILURE() << "watchdog: a dialog stayed modal";
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
        });
        watchdog.StartOnce(10000);
        Exam exam(frame, stHdr);
        exam.PerformTesting();
        watchdog.Stop();
        EXPECT_EQ(exam.firstDtl, nullptr);
        EXPECT_EQ(exam.lastDtl, nullptr);
        guitest::Pump();
    }

    // After a run nothing of it is left.
    void ExpectAllFreed() {
        EXPECT_EQ(ceq, nullptr);
        EXPECT_EQ(firstEQ, nullptr);
        EXPECT_EQ(lastEQ, nullptr);
        EXPECT_EQ(currEQ, nullptr);
        for (const auto& dialog : record.alive) EXPECT_FALSE(dialog);
        EXPECT_FALSE(record.scoreAlive);
        EXPECT_TRUE(record.script.empty()) << record.script.size() << " answers left unused";
        EXPECT_EQ(record.shownWithoutUpdate, 0);
    }

    Record record;
    ExamDialogMakers saved;
    wxFrame* frame = nullptr;
    selfTestHdr settings;
    guitest::TempDir dir;
};

// The same with the program's own dialogs in the slots.
class ExamWithItsDialogsTest : public ExamRunTest {
protected:
    void SetUp() override {
        ExamRunTest::SetUp();
        ExamDialogs() = saved;
    }
};

}  // namespace examtest
