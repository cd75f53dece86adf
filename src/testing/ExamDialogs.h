#pragma once

// The dialogs a test run shows, made through four slots. Each question dialog
// is a wxDialog with the constructor (parent, id, title, pos, size, style)
// and UpdateDisplay(); the run refreshes it, shows it modally and deletes it
// at the end. The score dialog has the same constructor; the run shows it
// modally and then asks for its deferred destruction. Tests put stand-ins
// that play the same exchange through ceq in these slots.
#include <wx/dialog.h>

#include <functional>

// A question dialog as the run uses it.
struct QuestionDialogHandle {
    wxDialog* window = nullptr;
    std::function<void()> updateDisplay;
};

using QuestionDialogMaker = std::function<QuestionDialogHandle(wxWindow* parent, wxWindowID id, const wxString& title,
                                                               const wxPoint& pos, const wxSize& size, long style)>;
using ScoreDialogMaker = std::function<wxDialog*(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)>;

struct ExamDialogMakers {
    QuestionDialogMaker reading;  // skill 0
    QuestionDialogMaker hearing;  // skill 1
    QuestionDialogMaker writing;  // skill 2
    ScoreDialogMaker score;
};

// The makers the run uses; an empty slot means that dialog is not available.
ExamDialogMakers& ExamDialogs();

template <class Dialog>
QuestionDialogMaker MakeQuestionDialog() {
    return
        [](wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style) {
            auto* dialog = new Dialog(parent, id, title, pos, size, style);
            return QuestionDialogHandle{dialog, [dialog] { dialog->UpdateDisplay(); }};
        };
}

template <class Dialog>
ScoreDialogMaker MakeScoreDialog() {
    return [](wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style) -> wxDialog* { return new Dialog(parent, id, title, pos, size, style); };
}
