#pragma once

#include "testing/ExamWritingDialog.h"

class wxTimerEvent;

// A writing question in the review: the answer typed in the test, green when
// it is exactly the expected Thai text and red otherwise, and that text below.
class ExamWritingSkillsReview : public ExamWritingDialog {
    wxDECLARE_DYNAMIC_CLASS(ExamWritingSkillsReview);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_EXAMWRITINGSKILLSREVIEW = 330000,
        ID_WORDORPHRASEBTN33 = 330001,
        ID_DESCRIPTIONTEXT33 = 330002,
        ID_YOURANSWERTEXT33 = 330003,
        ID_PREVIOUS33 = 330004,
        ID_NEXT33 = 330005,
        ID_GRADETEST33 = 330006,
        ID_RETURN33 = 330007,
        ID_CORRECTANSWERTEXT33 = 330008,
        ID_TIMER33 = 330100,  // the media control's id too
    };

    ExamWritingSkillsReview();
    ExamWritingSkillsReview(wxWindow* parent, wxWindowID id = ID_EXAMWRITINGSKILLSREVIEW,
                            const wxString& caption = _("Thai Writing Skills - Test Question"),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = kQuestionDialogStyle);
    ~ExamWritingSkillsReview() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_EXAMWRITINGSKILLSREVIEW,
                const wxString& caption = _("Thai Writing Skills - Test Question"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = kQuestionDialogStyle);
    void CreateControls() override;

    // Fills the dialog for the question ceq names.
    void UpdateDisplay();

    void OnWordorphrasebtn20Click(wxCommandEvent& event);
    void OnPrevious20Click(wxCommandEvent& event);
    void OnNext20Click(wxCommandEvent& event);
    void OnGradeTest20Click(wxCommandEvent& event);
    void OnReturn20Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

private:
    void EndReviewShowing(int action);

    wxTextCtrl* yourAnswerText = nullptr;
    wxTextCtrl* correctAnswerText = nullptr;
};
