/*
 * Declares the hearing question dialog. Its ids sit in the 190000 range and are consecutive, so
 * CreateControls can compute each choice id as ID_CHOICEATEXT19 + slot and each button id as
 * ID_PREVIOUS19 plus 0 to 3. The timer's id stands apart from the controls' ids.
 */
#pragma once

#include "testing/ExamChoiceDialog.h"

class wxTimerEvent;

// A hearing question: a button plays the item's recording and four Thai
// spellings are offered; in review, the answer against the correct spelling.
class ExamHearingSkills : public ExamChoiceDialog {
    wxDECLARE_DYNAMIC_CLASS(ExamHearingSkills);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        // The default window id of both constructors and of Create.
        ID_EXAMHEARINGSKILLS = 190000,
        ID_THAIWORDORPHRASE19 = 190001,
        ID_CHOICEATEXT19 = 190002,
        ID_CHOICEBTEXT19 = 190003,
        ID_CHOICECTEXT19 = 190004,
        ID_CHOICEDTEXT19 = 190005,
        ID_SELECTIONRB19 = 190006,
        ID_PREVIOUS19 = 190007,
        ID_NEXT19 = 190008,
        ID_GRADETEST19 = 190009,
        ID_RETURN19 = 190010,
        ID_TIMER19 = 190100,
    };

    ExamHearingSkills();
    ExamHearingSkills(wxWindow* parent, wxWindowID id = ID_EXAMHEARINGSKILLS,
                      const wxString& caption = _("Thai Hearing Skills - Test Question"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = kQuestionDialogStyle);
    ~ExamHearingSkills() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_EXAMHEARINGSKILLS,
                const wxString& caption = _("Thai Hearing Skills - Test Question"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = kQuestionDialogStyle);
    void CreateControls() override;

    void OnThaiwordorphrase19Click(wxCommandEvent& event);
    void OnSelectionrb19Selected(wxCommandEvent& event);
    void OnPrevious19Click(wxCommandEvent& event);
    void OnNext19Click(wxCommandEvent& event);
    void OnGradeTest19Click(wxCommandEvent& event);
    void OnReturn19Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    // False until UpdateDisplay has called ShowItem for a question; after that it holds that
    // question's result.
    bool SoundFileFound() const { return soundFileFound; }

private:
    void ShowItem() override;

    wxButton* playButton = nullptr;
    bool soundFileFound = false;
    // Handed to CreatePlayer as its poll interval.
    int pollInterval = 250;
};
