/*
 * Declares the chapter work dialog, a plain wxDialog whose five buttons open the chapter's notes
 * and vocabulary or run the exercise and self-test wizards. Each id in the enum is bound by the
 * event table to the click handler with the same number. The close event ends in the same handler
 * as Return. PerformExercises and PerformTesting are reached only from the wizard set-up, and they
 * read the settings record that it has just filled.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/icon.h>

class wxButton;

// The modeless window of the chosen chapter: notes, vocabulary, exercises,
// progress testing and Return. While it exists chapterWorkDialogEnabled is set.
class ThaiChapterWork : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiChapterWork);
    wxDECLARE_EVENT_TABLE();

public:
    // Ids in the 90000 range, apart from the notes dialog's 100000 range and the vocabulary
    // dialog's 110000 range.
    enum {
        ID_THAICHAPTERWORK = 90000,
        ID_CHAPTERNOTES9 = 90001,
        ID_CHAPTERPHRASESANDSENTENCES9 = 90002,
        ID_EXERCISES9 = 90003,
        ID_PROGRESSTESTING9 = 90004,
        ID_RETURN9 = 90005,
    };

    ThaiChapterWork();
    ThaiChapterWork(wxWindow* parent, wxWindowID id = ID_THAICHAPTERWORK, const wxString& caption = _("Chapter Work"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                    long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiChapterWork() override;

    // The defaults match the full constructor, so a two-step construction gives the same window.
    bool Create(wxWindow* parent, wxWindowID id = ID_THAICHAPTERWORK, const wxString& caption = _("Chapter Work"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnChapterNotes9Click(wxCommandEvent& event);
    void OnChapterPhrasesAndSentences9Click(wxCommandEvent& event);
    void OnExercises9Click(wxCommandEvent& event);
    void OnProgressTesting9Click(wxCommandEvent& event);
    void OnReturn9Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

    // These read exHdr and stHdr, which are valid only while RunSetUp holds a record. RunSetUp
    // frees the record as soon as these return.
    void PerformExercises();
    void PerformTesting();

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    // Child windows of the dialog, set by CreateControls and null before it runs.
    wxButton* chapterNotesBtn = nullptr;
    wxButton* vocabularyBtn = nullptr;
    wxButton* exercisesBtn = nullptr;
    wxButton* progressTestingBtn = nullptr;
    wxButton* returnBtn = nullptr;
};
