/*
 * Declares the score dialog for a graded test. Create and CreateControls build it, the full
 * constructor fills it once from the global score, Review Test replays the test's questions in the
 * dialogs of their skills, and Return or closing the window destroys it.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

// The score of a graded test, and the review of its answers question by
// question in the dialogs of their skills.
class GradeTest : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(GradeTest);
    wxDECLARE_EVENT_TABLE();

public:
    // Window ids for the dialog and its controls, kept in their own 320000 range, apart from the
    // 200000 and 330000 ranges of the writing dialogs.
    enum {
        ID_GRADETEST = 320000,
        ID_REVIEWTEST_ID = 320001,
        ID_RETURN_ID = 320002,
        ID_CORRECT_ID = 320003,
        ID_INCORRECT_ID = 320004,
        ID_PERCENTAGE_ID = 320005,
    };

    GradeTest();
    GradeTest(wxWindow* parent, wxWindowID id = ID_GRADETEST, const wxString& caption = _("Grade Test"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(200, 150),
              long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~GradeTest() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_GRADETEST, const wxString& caption = _("Grade Test"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(200, 150),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnReviewTestIdClick(wxCommandEvent& event);
    void OnReturnIdClick(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    void ShowResult();

    wxTextCtrl* correctText = nullptr;
    wxTextCtrl* incorrectText = nullptr;
    wxTextCtrl* percentageText = nullptr;
    wxStaticText* resultLabel = nullptr;
    wxButton* reviewTestButton = nullptr;
    wxButton* returnButton = nullptr;
    // The parent of the review dialogs is set only by the full constructor; after the default
    // constructor and Create it stays null.
    wxWindow* reviewParent = nullptr;
};
