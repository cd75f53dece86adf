/*
 * Declares the listening-and-writing exercise dialog: its control and timer ids, the constructors
 * and Create that pass through to ExercisePresenter, and the handlers that the event table in the
 * source binds.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "chapter/ExercisePresenter.h"

// Listening and writing: the recording three times, each followed by the
// short pause, while the learner writes it down; then the Thai text to check
// it against.
class ExercisesListeningAndWriting : public ExercisePresenter {
    // This macro pairs with wxIMPLEMENT_DYNAMIC_CLASS in the source so wxWidgets can create the
    // dialog by class name.
    wxDECLARE_DYNAMIC_CLASS(ExercisesListeningAndWriting);
    wxDECLARE_EVENT_TABLE();

public:
    // These ids use the 140000 range, apart from the reading (150000) and recognition (160000)
    // dialogs. Both the event table and kTraits name ID_TIMER14, so a change here reaches both.
    enum {
        ID_EXERCISESLISTENINGANDWRITING = 140000,
        ID_THAITEXT14 = 140001,
        ID_CONTINUE14 = 140004,
        ID_RETURN14 = 140005,
        ID_TIMER14 = 147000,
    };

    ExercisesListeningAndWriting();
    ExercisesListeningAndWriting(wxWindow* parent, wxWindowID id = ID_EXERCISESLISTENINGANDWRITING,
                                 const wxString& caption = _("Exercises -- Listening And Writing"),
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                 long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    // Create uses the same defaults as the full constructor and returns whatever CreatePresenter
    // reports.
    bool Create(wxWindow* parent, wxWindowID id = ID_EXERCISESLISTENINGANDWRITING,
                const wxString& caption = _("Exercises -- Listening And Writing"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    // Each of these four handlers only forwards to a base method, so the exercise flow lives in
    // ExercisePresenter.
    void OnContinue14Click(wxCommandEvent& event);
    void OnReturn14Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();
};
