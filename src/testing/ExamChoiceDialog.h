#pragma once

#include <array>

#include "testing/ExamDialogBase.h"

class wxRadioBox;
class wxTextCtrl;

// The reading and hearing questions: four choices, the answer radio box with
// its enabling rules, and the test and review displays.
class ExamChoiceDialog : public ExamDialogBase {
public:
    // Fills the dialog from ceq's question and testingMode.
    void UpdateDisplay();

    // What the two dialogs show differently in review.
    struct ReviewLook {
        wxString prompt;
        wxColour radioBackground;
        wxColour radioForeground;  // left as it is when not valid
        bool emptyChoicesFirst = false;
    };

protected:
    explicit ExamChoiceDialog(ReviewLook look);

    // The item's own part of a display (the Thai word, or its recording).
    virtual void ShowItem() = 0;

    // "No Selection ", " A " to " D" in one row.
    void AddAnswerRadioBox(wxSizer* top, wxWindowID id);
    // The radio box reported a selection (never one UpdateDisplay made).
    void SelectionChanged();
    // A button ended the showing: its code and the radio box's selection.
    void EndChoiceShowing(int action);

    std::array<wxTextCtrl*, 4> Choices() const { return {choiceAText, choiceBText, choiceCText, choiceDText}; }

    wxStaticText* promptText = nullptr;
    wxTextCtrl* choiceAText = nullptr;
    wxTextCtrl* choiceBText = nullptr;
    wxTextCtrl* choiceCText = nullptr;
    wxTextCtrl* choiceDText = nullptr;
    wxRadioBox* answerRadioBox = nullptr;

private:
    ReviewLook review;
    int handledSelection = 0;  // what the box showed when last displayed or handled
};
