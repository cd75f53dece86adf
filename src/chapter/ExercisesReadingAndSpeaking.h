/*
 * Declares the reading-and-speaking exercise dialog: its ids, the constructors and Create that
 * forward to ExercisePresenter, and the event handlers.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "chapter/ExercisePresenter.h"

// Reading and speaking: the Thai text for the long pause while the learner
// says it aloud, then the recording three times to check the pronunciation.
class ExercisesReadingAndSpeaking : public ExercisePresenter {
    // Needed with wxIMPLEMENT_DYNAMIC_CLASS so wxWidgets can build the dialog through the default
    // constructor.
    wxDECLARE_DYNAMIC_CLASS(ExercisesReadingAndSpeaking);
    wxDECLARE_EVENT_TABLE();

public:
    // These ids sit in the 150000 range so they stay apart from the listening and recognition ids.
    // ID_TIMER15 appears both in the event table and in kTraits.
    enum {
        ID_EXERCISESREADINGANDSPEAKING = 150000,
        ID_THAITEXT15 = 150001,
        ID_CONTINUE15 = 150002,
        ID_RETURN15 = 150003,
        ID_TIMER15 = 150100,
    };

    ExercisesReadingAndSpeaking();
    // Unlike the other two presenters, the default style adds wxSIMPLE_BORDER.
    ExercisesReadingAndSpeaking(wxWindow* parent, wxWindowID id = ID_EXERCISESREADINGANDSPEAKING,
                                const wxString& caption = _("Exercises -- Reading And Speaking"),
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                             wxSIMPLE_BORDER);

    // Create repeats the constructor's defaults, border included, and returns what CreatePresenter
    // reports.
    bool Create(wxWindow* parent, wxWindowID id = ID_EXERCISESREADINGANDSPEAKING,
                const wxString& caption = _("Exercises -- Reading And Speaking"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxSIMPLE_BORDER);
    void CreateControls();

    // The handlers do no work of their own; each calls one ExercisePresenter method.
    void OnContinue15Click(wxCommandEvent& event);
    void OnReturn15Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();
};
