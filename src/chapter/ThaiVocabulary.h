#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>
#include <wx/timer.h>

#include <memory>

#include "media/PronunciationPlayer.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxStaticText;
class wxTextCtrl;

// One word, phrase or sentence of the chapter, in file order.
struct vocabularyElement {
    wxString thaiString;
    wxString englishPhonics;
    wxString englishDefinition;
    wxString englishNotes;
    wxString pronounciationFile;
    vocabularyElement* prev = nullptr;
    vocabularyElement* next = nullptr;
};

// The current chapter's items, held by currChapter while the vocabulary lives.
struct chapterHdr {
    wxString chapterNumberText;
    vocabularyElement* firstElement = nullptr;
    vocabularyElement* lastElement = nullptr;
    vocabularyElement* newElement = nullptr;  // the item last begun, appended or not
};

// The current chapter's vocabulary, one item at a time, with its recording.
class ThaiVocabulary : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiVocabulary);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_THAIVOCABULARY = 110000,
        ID_THAITEXT11 = 110001,
        ID_PHONICSTEXT11 = 110002,
        ID_PRONOUNCIATIONBTN11 = 110003,
        ID_NOTESTEXT11 = 110004,
        ID_PREVIOUSBTN11 = 110005,
        ID_NEXTBTN11 = 110006,
        ID_RETURNBTN11 = 110007,
        ID_DEFINITIONTEXT11 = 110008,
        ID_TIMER11 = 110100,
    };

    ThaiVocabulary();
    ThaiVocabulary(wxWindow* parent, wxWindowID id = ID_THAIVOCABULARY,
                   const wxString& caption = _("Vocabulary (Words, Phrases And Sentences)"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiVocabulary() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_THAIVOCABULARY,
                const wxString& caption = _("Vocabulary (Words, Phrases And Sentences)"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void LoadChapterInfo();
    void DeleteChapterInfo();

    void OnPronounciationBtn11Click(wxCommandEvent& event);
    void OnPreviousBtn11Click(wxCommandEvent& event);
    void OnNextBtn11Click(wxCommandEvent& event);
    void OnReturnBtn11Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    const vocabularyElement* CurrentElement() const { return currElement; }
    bool SoundFileLoaded() const { return soundFileLoaded; }
    // The poll timer, owned by this dialog (held by the player).
    wxTimer& Timer() { return player->Timer(); }

private:
    void ShowElement();
    void PrepareRecording();

    wxStaticText* headingText = nullptr;
    wxTextCtrl* thaiText = nullptr;
    wxTextCtrl* phonicsText = nullptr;
    wxButton* pronounciationButton = nullptr;
    wxTextCtrl* definitionText = nullptr;
    wxTextCtrl* notesText = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;
    wxButton* returnButton = nullptr;
    vocabularyElement* currElement = nullptr;
    bool soundFileLoaded = false;  // mirrors the player's ready flag
    int pollInterval = 250;
    chapterHdr* ownChapter = nullptr;  // the list this dialog made, so only it is freed here
    std::unique_ptr<PronunciationPlayer> player;
};
