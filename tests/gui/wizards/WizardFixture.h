#pragma once

// A small course of unit files made for each test, the records both wizards
// fill, and a way to drive a wizard's modal run through its buttons.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/wizard.h>

#include <functional>
#include <utility>
#include <vector>

#include "../shell/ShellFixture.h"
#include "GuiTest.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "testing/core/TestRecords.h"

namespace wizardtest {

using shelltest::Chapter;

class WizardTest : public testing::Test {
protected:
    void SetUp() override {
        exHdr = &exercise;
        stHdr = &selfTest;
        dataFilesPath = data.Path();
        wxCopyFile(guitest::StageDataFiles() + "/wizard.png", data.Path() + "/wizard.png");
    }
    void TearDown() override {
        guitest::Pump();
        FreeUnitList();
        exHdr = nullptr;
        stHdr = nullptr;
        dataFilesPath.clear();
        currUnitNumber = 0;
        currChapterNumber = 0;
    }

    void WriteUnit(const wxString& fileName, long number, const std::vector<Chapter>& chapters) {
        shelltest::WriteElements(data.Path() + "/" + fileName,
                                 shelltest::UnitElements(number, wxString::Format("Unit %ld", number), chapters));
    }

    // Builds the unit list from the folder and chooses the unit at `position`
    // (1 for the first) and the chapter, as the main window does.
    void Choose(int position, long chapter) {
        FreeUnitList();
        BuildUnitList(data.Path());
        currUL = firstUL;
        for (int i = 1; i < position && currUL; ++i) currUL = currUL->next;
        ASSERT_NE(currUL, nullptr);
        currUnitNumber = currUL->number;
        currChapterNumber = chapter;
    }

    // A unit whose chapter 1 holds `items` items, chosen at that chapter.
    void OneChapter(int items) {
        WriteUnit("Unit01.lzq", 1, {{1, "One", items}});
        Choose(1, 1);
    }

    guitest::TempDir data;
    exerciseHdr exercise;
    selfTestHdr selfTest;
};

// Runs the wizard through `run` (its own Run) and performs `action` inside
// the modal loop; a watchdog cancels a wizard still up after the timeout.
inline bool Drive(wxWizard& wizard, const std::function<bool()>& run, const std::function<void()>& action,
                  int timeoutMs = 10000) {
    guitest::AllowModal allow;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ADD_FAILURE() << "watchdog: wizard still modal";
        if (wizard.IsModal()) wizard.EndModal(wxID_CANCEL);
    });
    watchdog.StartOnce(timeoutMs);
    std::function<void()> start;
    start = [&] {
        if (!wizard.IsModal()) {
            wizard.CallAfter(start);
            return;
        }
        if (action) action();
    };
    wizard.CallAfter(start);
    const bool result = run();
    watchdog.Stop();
    return result;
}

// The wizard's own buttons, pressed as a click does.
inline void Next(wxWizard& wizard) { guitest::Press(&wizard, wxID_FORWARD); }
inline void Back(wxWizard& wizard) { guitest::Press(&wizard, wxID_BACKWARD); }
inline void Cancel(wxWizard& wizard) { guitest::Press(&wizard, wxID_CANCEL); }
inline void Help(wxWizard& wizard) { guitest::Press(&wizard, wxID_HELP); }

// The class-information name of the page on show, "" when none is.
inline wxString PageName(wxWizard& wizard) {
    wxWizardPage* page = wizard.GetCurrentPage();
    return page ? wxString(page->GetClassInfo()->GetClassName()) : wxString();
}

// The labels of every page's static texts, page by page, top to bottom.
inline std::vector<wxString> PageTexts(wxWizard& wizard) {
    std::vector<wxString> texts;
    for (wxWindow* child : wizard.GetChildren())
        if (auto* page = dynamic_cast<wxWizardPage*>(child))
            for (wxWindow* control : page->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(control)) texts.push_back(text->GetLabel());
    return texts;
}

template <class Control>
Control* Find(wxWindow& parent, int id) {
    auto* control = dynamic_cast<Control*>(parent.FindWindow(id));
    EXPECT_NE(control, nullptr) << "no control with id " << id;
    return control;
}

}  // namespace wizardtest
