/*
 * Declares the consonant card, a node of a doubly linked list, and the dialog that owns a list of
 * these cards and steps a cursor through it. The dialog keeps pointers to its controls, to the
 * first, last and current card, and to the player for the current card's recording. The handlers
 * reach the player only through that member.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/timer.h>

#include <memory>

#include "media/PronunciationPlayer.h"
#include "reference/LetterCardLesson.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxTextCtrl;
class FileDB;

// One consonant card of the lesson.
struct consonantListEntry {
    // The six text fields are filled by the keys in kConsonantKeys. All but pronounciation are
    // shown in the boxes of the same names; pronounciation goes only to the player.
    wxString thaiCharacter;
    wxString dictionaryOrder;
    wxString pronounciation;  // recording name in the data folder
    wxString characterClass;
    wxString syllableBegin;
    wxString syllableEnd;
    // Links set by ReadLetterCards. The first card's prev and the last card's next stay null,
    // which StepLetterCard reads as the ends.
    consonantListEntry* prev = nullptr;
    consonantListEntry* next = nullptr;
};

// The consonants of "thaiAlphabet.lzq", one card at a time.
class ThaiAlphabetConsonants : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiAlphabetConsonants);
    wxDECLARE_EVENT_TABLE();

public:
    // The button and timer IDs are the ones the event table routes on; ID_PRONOUNCEBTN4 and
    // ID_TIMER4 are also given to the player.
    enum {
        ID_THAIALPHABETCONSONANTS = 40000,
        ID_THAICHARACTER = 40001,
        ID_DICTIONARYORDER = 40002,
        ID_CHARACTERCLASS = 40003,
        ID_PRONOUNCEBTN4 = 40004,
        ID_SYLLABLEBEGIN = 40005,
        ID_SYLLABLEEND = 40006,
        ID_PREVIOUS4 = 40007,
        ID_NEXT4 = 40008,
        ID_RETURN4 = 40009,
        ID_TIMER4 = 40100,
    };

    ThaiAlphabetConsonants();
    ThaiAlphabetConsonants(wxWindow* parent, wxWindowID id = ID_THAIALPHABETCONSONANTS,
                           const wxString& caption = _("Thai Alphabet (Consonants)"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                           long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiAlphabetConsonants() override;

    // Builds only the window and controls; the cards and the player come from the full
    // constructor.
    bool Create(wxWindow* parent, wxWindowID id = ID_THAIALPHABETCONSONANTS,
                const wxString& caption = _("Thai Alphabet (Consonants)"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnPronounceBtn4Click(wxCommandEvent& event);
    void OnPrevious4Click(wxCommandEvent& event);
    void OnNext4Click(wxCommandEvent& event);
    void OnReturn4Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();
    // The poll timer, owned by this dialog (held by the player).
    wxTimer& Timer() { return player->Timer(); }

private:
    wxTextCtrl* thaiCharacter = nullptr;
    wxTextCtrl* dictionaryOrder = nullptr;
    wxTextCtrl* characterClass = nullptr;
    wxButton* pronounceBtn = nullptr;
    wxTextCtrl* syllableBegin = nullptr;
    wxTextCtrl* syllableEnd = nullptr;
    wxButton* previousBtn = nullptr;
    wxButton* nextBtn = nullptr;
    wxButton* returnBtn = nullptr;

    void LoadConsonantFile(FileDB& db);
    void UnLoadConsonantFile();
    void UpdateDisplay();
    void Step(CardStep step);

    // currConsonant is null for an empty file and after UnLoadConsonantFile, and otherwise points
    // at a card of the list from firstConsonant to lastConsonant.
    consonantListEntry* firstConsonant = nullptr;
    consonantListEntry* lastConsonant = nullptr;
    consonantListEntry* currConsonant = nullptr;
    bool soundFileFound = false;  // mirrors the player's ready flag
    int pollInterval = 250;
    // Null until the full constructor makes it, so Timer() may only be called after that.
    std::unique_ptr<PronunciationPlayer> player;
};
