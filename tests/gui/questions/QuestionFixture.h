#pragma once

// A test's records built by hand, as the engine would hold them while a
// question dialog or the review runs: settings, items, questions and ceq.
#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <memory>
#include <vector>

#include "GuiTest.h"
#include "content/Globals.h"
#include "testing/core/TestRecords.h"

namespace questions {

class QuestionFixture : public testing::Test {
protected:
    void SetUp() override {
        stHdr = new selfTestHdr;
        ceq = new examControl;
        testingMode = 0;
        dataFilesPath = dir.Path();
    }
    void TearDown() override {
        guitest::Pump();
        for (examQuestion* q = firstEQ; q;) {
            examQuestion* next = q->next;
            delete q;
            q = next;
        }
        firstEQ = lastEQ = currEQ = nullptr;
        for (selfTestDtl* item : items) delete item;
        delete ceq;
        ceq = nullptr;
        delete stHdr;
        stHdr = nullptr;
        testingMode = 0;
        numCorrect = numIncorrect = 0;
        percentageCorrect = 0.0f;
        dataFilesPath.clear();
    }

    // A question of its skill about an item whose texts carry the label.
    examQuestion* Add(int skill, const wxString& label, int correctChoice = 0) {
        auto* item = new selfTestDtl;
        item->thaiString = "thai " + label;
        item->englishDefinition = "meaning " + label;
        item->pronounciationFile = label + ".wav";
        items.push_back(item);
        auto* q = new examQuestion;
        q->skill = skill;
        q->item = item;
        q->correctChoice = skill == 2 ? 0 : correctChoice;
        if (skill == 2) {
            q->choiceA = item->thaiString;
        } else {
            q->choiceA = "A " + label;
            q->choiceB = "B " + label;
            q->choiceC = "C " + label;
            q->choiceD = "D " + label;
        }
        q->prev = lastEQ;
        if (lastEQ)
            lastEQ->next = q;
        else
            firstEQ = q;
        lastEQ = q;
        ceq->numQuestions = stHdr->numQuestions = Count();
        return q;
    }
    int Count() const {
        int n = 0;
        for (const examQuestion* q = firstEQ; q; q = q->next) ++n;
        return n;
    }
    examQuestion* At(int number) const {
        examQuestion* q = firstEQ;
        for (int i = 1; q && i < number; ++i) q = q->next;
        return q;
    }
    // ceq names question `number` of `count`, as a driver leaves it.
    void Point(examQuestion* q, int number, int count) {
        ceq->question = currEQ = q;
        ceq->skill = q->skill;
        ceq->questionNumber = number;
        ceq->numQuestions = count;
    }
    void WriteRecording(const wxString& name) { dir.Write(name, "RIFF"); }

    guitest::TempDir dir;
    std::vector<selfTestDtl*> items;
};

// Reading the dialog back as the learner sees it.
inline bool Enabled(wxWindow* dialog, int id) {
    wxWindow* w = dialog->FindWindow(id);
    EXPECT_NE(w, nullptr) << "no control " << id;
    return w && w->IsEnabled();
}
inline wxString Text(wxWindow* dialog, int id) {
    auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
    return box ? box->GetValue() : wxString("<no box>");
}
inline wxColour Background(wxWindow* dialog, int id) {
    wxWindow* w = dialog->FindWindow(id);
    return w ? w->GetBackgroundColour() : wxColour();
}
inline wxRadioBox* Radio(wxWindow* dialog, int id) { return dynamic_cast<wxRadioBox*>(dialog->FindWindow(id)); }
// The first static text whose label begins so, or "<none>".
inline wxString Label(wxWindow* dialog, const wxString& start) {
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel().StartsWith(start))
            return text->GetLabel();
    return "<none>";
}
inline wxString Counter(wxWindow* dialog) { return Label(dialog, "Question"); }

// A change of the radio box's selection, as a click makes it.
inline void Select(wxWindow* dialog, int id, int selection) {
    wxRadioBox* radio = Radio(dialog, id);
    ASSERT_NE(radio, nullptr);
    radio->SetSelection(selection);
    wxCommandEvent event(wxEVT_RADIOBOX, id);
    event.SetEventObject(radio);
    event.SetInt(selection);
    radio->GetEventHandler()->ProcessEvent(event);
}

// A tick of the dialog's poll timer, through its event table.
inline void Tick(wxWindow* dialog, int timerId) {
    wxTimer stand(dialog, timerId);
    wxTimerEvent tick(stand);
    dialog->GetEventHandler()->ProcessEvent(tick);
}

// The close box, as the toolkit sends it.
inline void CloseBox(wxWindow* dialog) {
    wxCloseEvent close(wxEVT_CLOSE_WINDOW, dialog->GetId());
    close.SetEventObject(dialog);
    close.SetCanVeto(true);
    dialog->GetEventHandler()->ProcessEvent(close);
}

}  // namespace questions
