/*
 * Declares the recognition-and-meaning exercise dialog. Besides the Thai text it has ids for a
 * phonics control and a meaning control, which its kTraits passes on to ExercisePresenter.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "chapter/ExercisePresenter.h"

// Recognition and meaning: the Thai text for the long pause while the learner
// says it and its meaning aloud, then the recording with the phonics, then
// the meaning.
class ExercisesRecognitionAndMeaning : public ExercisePresenter {
    // This pairs with wxIMPLEMENT_DYNAMIC_CLASS in the source so the class can be created by name
    // through its default constructor.
    wxDECLARE_DYNAMIC_CLASS(ExercisesRecognitionAndMeaning);
    wxDECLARE_EVENT_TABLE();

public:
    // These ids use the 160000 range. ID_PHONICSTEXT16 and ID_MEANINGTEXT16 exist only in this
    // presenter, and ID_TIMER16 is shared with the event table and kTraits.
    enum {
        ID_EXERCISESRECOGNITIONANDMEANING = 160000,
        ID_THAITEXT16 = 160001,
        ID_PHONICSTEXT16 = 160003,
        ID_MEANINGTEXT16 = 160004,
        ID_CONTINUE16 = 160006,
        ID_RETURN16 = 160007,
        ID_TIMER16 = 160100,
    };

    ExercisesRecognitionAndMeaning();
    // This constructor and Create below share the same default caption, size and style.
    ExercisesRecognitionAndMeaning(wxWindow* parent, wxWindowID id = ID_EXERCISESRECOGNITIONANDMEANING,
                                   const wxString& caption = _("Exercises -- Recognition And Meaning"),
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                   long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    bool Create(wxWindow* parent, wxWindowID id = ID_EXERCISESRECOGNITIONANDMEANING,
                const wxString& caption = _("Exercises -- Recognition And Meaning"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    // Every handler forwards to a single ExercisePresenter method.
    void OnContinue16Click(wxCommandEvent& event);
    void OnReturn16Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();
};
