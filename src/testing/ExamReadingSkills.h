/*
 * Declares the reading question dialog. Its ids sit in the 180000 range and are consecutive, so
 * the choice ids and the button ids are computed from the first of each.
 */
#pragma once

#include "testing/ExamChoiceDialog.h"

// A reading question: the Thai word or phrase and four English meanings; in
// review, the learner's answer against the correct meaning.
class ExamReadingSkills : public ExamChoiceDialog {
    wxDECLARE_DYNAMIC_CLASS(ExamReadingSkills);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        // The default window id of both constructors and of Create.
        ID_EXAMREADINGSKILLS = 180000,
        ID_THAIWORDTEXT18 = 180001,
        ID_CHOICEATEXT18 = 180002,
        ID_CHOICEBTEXT18 = 180003,
        ID_CHOICECTEXT18 = 180004,
        ID_CHOICEDTEXT18 = 180005,
        ID_SELECTIONRB18 = 180006,
        ID_PREVIOUS18 = 180007,
        ID_NEXT18 = 180008,
        ID_GRADETEST18 = 180009,
        ID_RETURN18 = 180010,
    };

    ExamReadingSkills();
    ExamReadingSkills(wxWindow* parent, wxWindowID id = ID_EXAMREADINGSKILLS,
                      const wxString& caption = _("Thai Reading Skills - Test Question"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = kQuestionDialogStyle);
    ~ExamReadingSkills() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_EXAMREADINGSKILLS,
                const wxString& caption = _("Thai Reading Skills - Test Question"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = kQuestionDialogStyle);
    void CreateControls() override;

    void OnRadioboxSelected(wxCommandEvent& event);
    void OnPrevious18Click(wxCommandEvent& event);
    void OnNext18Click(wxCommandEvent& event);
    void OnGradeTest18Click(wxCommandEvent& event);
    void OnReturn18Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

private:
    void ShowItem() override;

    // A read-only, disabled display of the item's Thai string.
    wxTextCtrl* thaiWordText = nullptr;
};
