#pragma once

// Unit files, recordings, the run's header, a set clock and the fake player
// for the exercise engine and its presenters.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <ctime>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "chapter/ExercisePresenter.h"
#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "media/Clock.h"

namespace exercisetest {

// One item as a unit file holds it; an empty recording name writes no key.
struct Item {
    wxString thai;
    wxString recording;
    wxString phonics = "phonics";
    wxString meaning = "meaning";
};

struct Chapter {
    long number;
    std::vector<Item> items;
};

constexpr long kStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

// What tells the three presenters apart, for tables over all three.
struct PresenterKind {
    const char* name;
    int skill;
    wxWindowID dialogId;
    wxWindowID thaiId;
    wxWindowID continueId;
    wxWindowID returnId;
    wxWindowID timerId;
    const char* caption;
    const char* missing;
    std::function<ExercisePresenter*(wxWindow*)> make;
};

inline void PrintTo(const PresenterKind& kind, std::ostream* out) { *out << kind.name; }

inline const std::vector<PresenterKind>& Kinds() {
    static const std::vector<PresenterKind> kinds = {
        {"Listening", 0, 140000, 140001, 140004, 140005, 147000, "Exercises -- Listening And Writing",
         "Pronounciation File Not Found",
         [](wxWindow* parent) -> ExercisePresenter* {
             return new ExercisesListeningAndWriting(parent, 140000, "Exercises -- Listening And Writing",
                                                     wxDefaultPosition, wxSize(400, 300), kStyle);
         }},
        {"Reading", 1, 150000, 150001, 150002, 150003, 150100, "Exercises -- Reading And Speaking",
         "Pronounciation File Not Found.",
         [](wxWindow* parent) -> ExercisePresenter* {
             return new ExercisesReadingAndSpeaking(parent, 150000, "Exercises -- Reading And Speaking",
                                                    wxDefaultPosition, wxSize(400, 300), kStyle | wxSIMPLE_BORDER);
         }},
        {"Recognition", 2, 160000, 160001, 160006, 160007, 160100, "Exercises -- Recognition And Meaning",
         "Pronounciation File Not Found.",
         [](wxWindow* parent) -> ExercisePresenter* {
             return new ExercisesRecognitionAndMeaning(parent, 160000, "Exercises -- Recognition And Meaning",
                                                       wxDefaultPosition, wxSize(400, 300), kStyle);
         }},
    };
    return kinds;
}

inline const PresenterKind& KindOf(wxWindowID dialogId) {
    for (const PresenterKind& kind : Kinds())
        if (kind.dialogId == dialogId) return kind;
    return Kinds().front();
}

// The data folder, one unit list over it, exHdr and the clock.
class ExerciseTest : public testing::Test {
protected:
    void SetUp() override {
        dataFilesPath = dir.Path();
        SetClockForTesting([this] { return time_t(kEpoch + nowMs / 1000); });
        exHdr = new exerciseHdr;
        continueWithExercises = false;
        exerciseItem = nullptr;
    }
    void TearDown() override {
        guitest::Pump();
        if (exHdr) {
            // A test that stopped half-way still frees what it loaded.
            for (exerciseElement* e = exHdr->firstElement; e;) {
                exerciseElement* next = e->next;
                delete e;
                e = next;
            }
        }
        delete exHdr;
        exHdr = nullptr;
        exerciseItem = nullptr;
        FreeUnitList();
        currUnitNumber = currChapterNumber = 0;
        SetClockForTesting({});
        dataFilesPath.clear();
    }

    // A unit file in the data folder; each recording named is written too.
    void WriteUnit(const wxString& fileName, long number, const std::vector<Chapter>& chapters) {
        FileDB db;
        db.SetFileName(dir.Path() + "/" + fileName);
        auto add = [&](const char* name, const wxString& value) { db.AddElement(name, value + "\n", 0); };
        add("UNIT_NUMBER", wxString::Format("%ld", number));
        add("UNIT_NAME", "Unit");
        for (const Chapter& chapter : chapters) {
            add("CHAPTER_NUMBER", wxString::Format("%ld", chapter.number));
            add("CHAPTER_NAME", "Chapter");
            for (const Item& item : chapter.items) {
                db.AddElement(kBeginElementData, "", 0);
                add("THAI_STRING", item.thai);
                add("ENGLISH_PHONICS", item.phonics);
                add("ENGLISH_DEFINITION", item.meaning);
                add("ENGLISH_NOTES", "notes");
                if (!item.recording.empty()) add("PRONOUNCIATION_FILE", item.recording);
                db.AddElement(kEndElementData, "", 0);
            }
        }
        ASSERT_TRUE(db.WriteFile());
    }
    void WriteRecording(const wxString& name) { dir.Write(name, "RIFF"); }

    // Builds the unit list and chooses unit `position` (1 = first) and chapter.
    void Choose(int position, long chapter) {
        BuildUnitList(dir.Path());
        currUL = firstUL;
        for (int i = 1; i < position && currUL; ++i) currUL = currUL->next;
        ASSERT_NE(currUL, nullptr);
        currUnitNumber = currUL->number;
        currChapterNumber = chapter;
    }

    // One tick of the presenter's own timer, delivered as the toolkit does.
    void Tick(ExercisePresenter* presenter) {
        presenter->Timer().Notify();
        nowMs += 250;
    }

    static constexpr time_t kEpoch = 1700000000;
    guitest::TempDir dir;
    guitest::FakePlayer fake;  // outlives every presenter
    long nowMs = 0;
};

// Answers every modal showing of a presenter from inside its modal loop.
class ShowingDriver : public wxModalDialogHook {
public:
    struct Showing {
        wxWindowID id;
        wxString title;
        long style;
        wxWindow* parent;
        wxString thai;  // of the item shown; the pool is gone after the run
    };
    // Given the showing's index, acts on the presenter (press Continue or
    // Return, close it, step its timer).
    using Action = std::function<void(ExercisePresenter*, size_t)>;

    explicit ShowingDriver(Action action) : action(std::move(action)) {
        Register();
        watchdog.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ADD_FAILURE() << "watchdog: the run did not end";
            continueWithExercises = false;
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
        });
        watchdog.StartOnce(20000);
    }
    ~ShowingDriver() override {
        watchdog.Stop();
        Unregister();
    }

    std::vector<Showing> showings;

protected:
    int Enter(wxDialog* dialog) override {
        auto* presenter = dynamic_cast<ExercisePresenter*>(dialog);
        if (!presenter) return wxID_NONE;
        showings.push_back({presenter->GetId(), presenter->GetTitle(), presenter->GetWindowStyleFlag(),
                            presenter->GetParent(), exerciseItem ? exerciseItem->thaiString : wxString("(none)")});
        const size_t index = showings.size() - 1;
        Act(presenter, index);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Act(ExercisePresenter* presenter, size_t index) {
        presenter->CallAfter([this, presenter, index] {
            if (!presenter->IsModal()) {
                Act(presenter, index);
                return;
            }
            action(presenter, index);
        });
    }
    Action action;
    wxTimer watchdog;
    guitest::AllowModal allow;
};

// Presses Continue until showing `returnAt`, which is ended with Return.
inline ShowingDriver::Action ContinueThenReturn(size_t returnAt) {
    return [returnAt](ExercisePresenter* p, size_t index) {
        guitest::Press(index == returnAt ? p->ReturnButton() : p->ContinueButton());
    };
}

}  // namespace exercisetest
