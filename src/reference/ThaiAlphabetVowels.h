/*
 * Declares the vowel card, a doubly linked list node, and the dialog that owns a list of these
 * cards. The dialog steps a cursor through the list and plays each card's recording. It pairs text
 * boxes with card fields, keeps the first, last and current card, and holds the player that the
 * handlers reach only through the player member.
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

// One vowel card of the lesson.
struct vowelListEntry {
    // Filled by the keys in kVowelKeys. Four are shown in the boxes of the same names;
    // pronounciation goes only to the player.
    wxString thaiCharacter;
    wxString dictionaryOrder;
    wxString pronounciation;  // recording name in the data folder
    wxString englishSound;
    wxString thaiConChar;
    // Set by ReadLetterCards and null at either end of the list, which is how StepLetterCard knows
    // where to stop.
    vowelListEntry* prev = nullptr;
    vowelListEntry* next = nullptr;
};

// The vowels of "thaiVowels.lzq", one card at a time.
class ThaiAlphabetVowels : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiAlphabetVowels);
    wxDECLARE_EVENT_TABLE();

public:
    // The button and timer IDs are the ones the event table routes on; ID_PRONOUNCIATION5 and
    // ID_TIMER5 are also given to the player.
    enum {
        ID_THAIALPHABETVOWELS = 50000,
        ID_THAICHARACTER = 50001,
        ID_DICTIONARYORDER = 50002,
        ID_ENGLISHSOUND = 50003,
        ID_THAICONCHAR = 50004,
        ID_PRONOUNCIATION5 = 50005,
        ID_PREV5 = 50006,
        ID_NEXT5 = 50007,
        ID_RETURN5 = 50008,
        ID_TIMER5 = 50100,
    };

    ThaiAlphabetVowels();
    ThaiAlphabetVowels(wxWindow* parent, wxWindowID id = ID_THAIALPHABETVOWELS,
                       const wxString& caption = _("Thai Alphabet (Vowels)"), const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(400, 300),
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiAlphabetVowels() override;

    // Builds only the window and controls; the cards and the player come from the full
    // constructor.
    bool Create(wxWindow* parent, wxWindowID id = ID_THAIALPHABETVOWELS,
                const wxString& caption = _("Thai Alphabet (Vowels)"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnPronounciation5Click(wxCommandEvent& event);
    void OnPrev5Click(wxCommandEvent& event);
    void OnNext5Click(wxCommandEvent& event);
    void OnReturn5Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // The fixed note beside the placeholder box.
    static const wxString& PlaceholderNote();
    // The poll timer, owned by this dialog (held by the player).
    wxTimer& Timer() { return player->Timer(); }

private:
    void LoadVowelFile(FileDB& db);
    void UnLoadVowelFile();
    void UpdateDisplay();
    void Step(CardStep step);

    wxTextCtrl* thaiCharacter = nullptr;
    wxTextCtrl* dictionaryOrder = nullptr;
    wxTextCtrl* englishSound = nullptr;
    wxTextCtrl* thaiConChar = nullptr;
    wxButton* pronounciationBtn = nullptr;
    wxButton* prevBtn = nullptr;
    wxButton* nextBtn = nullptr;
    wxButton* returnBtn = nullptr;

    // currVowel is null for an empty file or once UnLoadVowelFile has run, and otherwise points at
    // a card between firstVowel and lastVowel.
    vowelListEntry* firstVowel = nullptr;
    vowelListEntry* lastVowel = nullptr;
    vowelListEntry* currVowel = nullptr;
    bool soundFileFound = false;  // mirrors the player's ready flag
    int pollInterval = 250;
    // Null until the full constructor makes it, so Timer() may only be called after that.
    std::unique_ptr<PronunciationPlayer> player;
};
