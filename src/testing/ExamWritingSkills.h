#pragma once

#include "testing/ExamWritingDialog.h"

class wxTextCtrlHdlr;
class wxTimerEvent;

// A writing question: the item's English description and its recording; the
// learner types the Thai word or phrase on a US keyboard.
class ExamWritingSkills : public ExamWritingDialog {
    wxDECLARE_DYNAMIC_CLASS(ExamWritingSkills);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_EXAMWRITINGSKILLS = 200000,
        ID_WORDORPHRASEBTN20 = 200001,
        ID_DESCRIPTIONTEXT20 = 200002,
        ID_ANSWERTEXT20 = 200003,
        ID_PREVIOUS20 = 200004,
        ID_NEXT20 = 200005,
        ID_GRADETEST20 = 200006,
        ID_RETURN20 = 200007,
        ID_TIMER20 = 200100,  // the media control's id too
    };

    ExamWritingSkills();
    ExamWritingSkills(wxWindow* parent, wxWindowID id = ID_EXAMWRITINGSKILLS,
                      const wxString& caption = _("Thai Writing Skills - Test Question"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = kQuestionDialogStyle);
    ~ExamWritingSkills() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_EXAMWRITINGSKILLS,
                const wxString& caption = _("Thai Writing Skills - Test Question"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = kQuestionDialogStyle);
    void CreateControls() override;

    // Fills the dialog for the question ceq names, with the Thai keys on.
    void UpdateDisplay();

    void OnWordorphrasebtn20Click(wxCommandEvent& event);
    void OnPrevious20Click(wxCommandEvent& event);
    void OnNext20Click(wxCommandEvent& event);
    void OnGradeTest20Click(wxCommandEvent& event);
    void OnReturn20Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

private:
    // The focus back in the answer box goes on after the answer.
    void OnAnswerFocus(wxFocusEvent& event);
    // Hands the typed text on; moving to another question empties the box.
    void EndWritingShowing(int action, bool emptyAfter);

    wxTextCtrlHdlr* answerText = nullptr;
};
