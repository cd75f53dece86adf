/*
 * Declares the tone reference dialog, its two record types, and the state the implementation
 * shares between loading, display and playback. Records read from the tone file form two singly
 * linked lists owned by the dialog. Their values are then copied into fixed arrays sized by
 * kToneCount and kMarkCount, which the button handlers index. The player owns the media control
 * and the timer, and it must exist before Timer() is called.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>

#include "media/PronunciationPlayer.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxTextCtrl;
class FileDB;

// One tone group of "thaiTones.lzq".
struct toneListEntry {
    wxString toneName;
    wxString pronounciationFile;
    wxString samplesFile;
    wxString toneRules;
    // Null ends the list; LoadToneFile allocates the entries and UnLoadToneFile frees them.
    toneListEntry* next = nullptr;
};

// One tone-mark group of "thaiTones.lzq".
struct toneMarkListEntry {
    wxString toneMarkName;
    // The text put into the mark's character box.
    wxString toneMarkCharacter;
    wxString toneMarkPronounciationFile;
    toneMarkListEntry* next = nullptr;
};

// The five tones and four tone marks, with their recordings and rules.
class ThaiTones : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiTones);
    wxDECLARE_EVENT_TABLE();

public:
    // Ids bound by the event table. The tone ids are not in row order (60014 and 60015 sit between
    // the mid tone's ids), so kToneIds maps each row to its three ids.
    enum {
        ID_THAITONES = 60000,
        ID_THAITONE1 = 60001,
        ID_THAITONE1BTN6 = 60002,
        ID_THAITONE1NAME = 60003,
        ID_THAITONE2 = 60004,
        ID_THAITONE2BTN6 = 60005,
        ID_THAITONE2NAME = 60006,
        ID_THAITONE3 = 60007,
        ID_THAITONE3BTN6 = 60008,
        ID_THAITONE3NAME = 60009,
        ID_THAITONE4 = 60010,
        ID_THAITONE4BTN6 = 60011,
        ID_THAITONE4NAME = 60012,
        ID_PRONOUNCE_MIDTONE = 60013,
        ID_TONERULES = 60014,
        ID_RETURNBTN6 = 60015,
        ID_MIDTONE_TONERULES = 60016,
        ID_MIDTONE_SAMPLEWORDS = 60017,
        ID_PRONOUNCE_LOWTONE = 60018,
        ID_LOWTONE_TONERULES = 60019,
        ID_LOWTONE_SAMPLEWORDS = 60020,
        ID_PRONOUNCE_HIGHTONE = 60021,
        ID_HIGHTONE_TONERULES = 60022,
        ID_HIGHTONE_SAMPLEWORDS = 60023,
        ID_PRONOUNCE_RISINGTONE = 60024,
        ID_RISINGTONE_TONERULES = 60025,
        ID_RISINGTONE_SAMPLEWORDS = 60026,
        ID_PRONOUNCE_FALLINGTONE = 60027,
        ID_FALLINGTONE_TONERULES = 60028,
        ID_FALLINGTONE_SAMPLEWORDS = 60029,
        ID_MEDIACTRL6 = 60002,  // shares the first mark's button id; no media event is bound
        // Given to the player as its timer id; the event table sends this timer to OnTimerEvent.
        ID_TIMER6 = 60100,
    };

    static constexpr int kToneCount = 5;  // mid, low, high, rising, falling
    static constexpr int kMarkCount = 4;  // MAIEHK, MAITOH, MAIDTREE, MAIJATTAWA

    // Builds no window and no player; PlaySound and OnTimerEvent check for the missing player.
    ThaiTones();
    ThaiTones(wxWindow* parent, wxWindowID id = ID_THAITONES, const wxString& caption = _("Thai Tones"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
              long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiTones() override;

    // Builds the window and controls only; loading the file and setting up playback happen in the
    // other constructor.
    bool Create(wxWindow* parent, wxWindowID id = ID_THAITONES, const wxString& caption = _("Thai Tones"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    // Both walk the nineteen sound buttons and skip null entries.
    void DisableSoundButtons();
    void EnableSoundButtons();

    // Each tone row has three handlers: two play a file, and the middle one shows rules text.
    void OnPronounceMidtoneClick(wxCommandEvent& event);
    void OnMidtoneTonerulesClick(wxCommandEvent& event);
    void OnMidtoneSamplewordsClick(wxCommandEvent& event);
    void OnPronounceLowtoneClick(wxCommandEvent& event);
    void OnLowtoneTonerulesClick(wxCommandEvent& event);
    void OnLowtoneSamplewordsClick(wxCommandEvent& event);
    void OnPronounceHightoneClick(wxCommandEvent& event);
    void OnHightoneTonerulesClick(wxCommandEvent& event);
    void OnHightoneSamplewordsClick(wxCommandEvent& event);
    void OnPronounceRisingtoneClick(wxCommandEvent& event);
    void OnRisingtoneTonerulesClick(wxCommandEvent& event);
    void OnRisingtoneSamplewordsClick(wxCommandEvent& event);
    void OnPronounceFallingtoneClick(wxCommandEvent& event);
    void OnFallingtoneTonerulesClick(wxCommandEvent& event);
    void OnFallingtoneSamplewordsClick(wxCommandEvent& event);
    void OnThaiTone1Btn6Click(wxCommandEvent& event);
    void OnThaiTone2Btn6Click(wxCommandEvent& event);
    void OnThaiTone3Btn6Click(wxCommandEvent& event);
    void OnThaiTone4Btn6Click(wxCommandEvent& event);
    // Return and the close box both destroy the dialog.
    void OnReturnBtn6Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // The records read from the file, in file order (for inspection).
    const toneListEntry* FirstTone() const { return firstTone; }
    const toneMarkListEntry* FirstToneMark() const { return firstToneMark; }
    // The poll timer, owned by this dialog (held by the player).
    wxTimer& Timer() { return player->Timer(); }

private:
    // Appends to the lists, so callers start them empty.
    void LoadToneFile(FileDB& db);
    void UnLoadToneFile();
    // Needs the controls, since it fills the mark character boxes.
    void DistributeRecords();
    void PlaySound(const wxString& recordingName);
    void ShowRules(int tone);
    // Holds nineteen entries: five pronounce, five rules, five samples and four mark buttons.
    std::vector<wxWindow*> SoundButtons() const;

    // Grid rows in the order mid, low, high, rising, falling.
    std::array<wxButton*, kToneCount> pronounceButtons{};
    std::array<wxButton*, kToneCount> toneRulesButtons{};
    std::array<wxButton*, kToneCount> sampleWordsButtons{};
    // Marks in the order MAIEHK, MAITOH, MAIDTREE, MAIJATTAWA.
    std::array<wxTextCtrl*, kMarkCount> markCharacterBoxes{};
    std::array<wxButton*, kMarkCount> markPronounceButtons{};
    wxTextCtrl* toneRulesBox = nullptr;
    wxButton* returnButton = nullptr;

    // Slot n belongs to tone n in the order mid, low, high, rising, falling; a tone with no
    // matching record keeps an empty string.
    std::array<wxString, kToneCount> tonePronounciationFiles;
    std::array<wxString, kToneCount> toneSamplesFiles;
    std::array<wxString, kToneCount> toneRulesTexts;
    // Filled by DistributeRecords in the mark order above.
    std::array<wxString, kMarkCount> markPronounciationFiles;

    // Head and tail of the tone list; the tail lets each new record be appended without walking
    // the list.
    toneListEntry* firstTone = nullptr;
    toneListEntry* lastTone = nullptr;
    // Cursor used by DistributeRecords; the constructor leaves it on the first record.
    toneListEntry* currTone = nullptr;
    toneMarkListEntry* firstToneMark = nullptr;
    toneMarkListEntry* lastToneMark = nullptr;
    toneMarkListEntry* currToneMark = nullptr;

    bool soundFileFound = false;  // whether the last pressed button's recording exists
    // Copied into the player's options at construction, so changing it later does not reach the
    // player.
    int pollInterval = 250;
    std::unique_ptr<PronunciationPlayer> player;  // owns the media control and the poll timer
};
