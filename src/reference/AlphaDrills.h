#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/timer.h>

#include <memory>

#include "content/RandomOrder.h"
#include "media/PronunciationPlayer.h"
#include "reference/DrillSteps.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxRadioBox;
class wxTextCtrl;

// One character of a drill list.
struct drillListEntry {
    wxString thaiCharacter;
    wxString pronounciation;  // recording name in the data folder
    drillListEntry* prev = nullptr;
    drillListEntry* next = nullptr;
};

// Shows and plays random consonants and vowels, paced by a timer and the wall
// clock, until the learner pauses or returns.
class AlphaDrills : public DeferredDestroyDialog, private DrillStepHost {
    wxDECLARE_DYNAMIC_CLASS(AlphaDrills);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_ALPHADRILLS = 37000,
        ID_SKILLRADIOBOX = 37000,
        ID_DRILLDISPLAY = 37001,
        ID_DELAYRADIOBOX = 37004,
        ID_CHARSETRADIOBOX = 37005,
        ID_STARTPAUSE37 = 37006,
        ID_RETURNBTN37 = 37007,
        ID_TIMER37 = 37100,
    };
    // The orders' sizes: only this many characters of each list are drilled.
    static constexpr int kConsonantCount = 44;
    static constexpr int kVowelCount = 26;

    AlphaDrills();
    AlphaDrills(wxWindow* parent, wxWindowID id = ID_ALPHADRILLS, const wxString& caption = _("Alpha Drills"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~AlphaDrills() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_ALPHADRILLS, const wxString& caption = _("Alpha Drills"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void LoadConsonantFile();
    void LoadVowelFile();
    void UnLoadConsonantFile();
    void UnLoadVowelFile();
    void GetConsonantChar();
    void GetVowelChar();

    void OnStartpause37Click(wxCommandEvent& event);
    void OnReturnbtn37Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);
    void OnTimerEvent(wxTimerEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // State as the tests and the window see it.
    int GetDrillStep() const { return steps.Step(); }
    int GetRunState() const { return runState; }
    int GetCharacterSet() const { return characterSet; }
    int GetDrillKind() const { return drillKind; }
    int GetDelay() const { return delay; }
    const drillListEntry* GetConsonantList() const { return firstConsonant; }
    const drillListEntry* GetVowelList() const { return firstVowel; }
    // The character being drilled, null before the first draw.
    const drillListEntry* CurrentCharacter() const { return drillKind == 0 ? currConsonant : currVowel; }
    bool SoundFileFound() const { return soundFileFound; }
    wxRadioBox* SkillBox() const { return skillBox; }
    wxRadioBox* DelayBox() const { return delayBox; }
    wxRadioBox* CharacterSetBox() const { return charSetBox; }
    wxTimer& Timer() { return timer; }  // the drill timer

private:
    // The step machine's side of the dialog.
    void DrawCharacter() override;
    void Sound() override;
    bool PlayerStopped() override;
    void ShowCharacter() override;
    void ClearDisplay() override;

    int NextKind();
    bool HasCharacters(int set) const;
    void EnableChoices(bool enable);

    wxTextCtrl* display = nullptr;
    wxRadioBox* skillBox = nullptr;
    wxRadioBox* delayBox = nullptr;
    wxRadioBox* charSetBox = nullptr;
    wxButton* startPauseBtn = nullptr;
    wxButton* returnBtn = nullptr;

    drillListEntry* firstConsonant = nullptr;
    drillListEntry* lastConsonant = nullptr;
    drillListEntry* currConsonant = nullptr;
    drillListEntry* firstVowel = nullptr;
    drillListEntry* lastVowel = nullptr;
    drillListEntry* currVowel = nullptr;

    bool soundFileFound = false;  // mirrors the player's ready flag
    bool consonantListLoaded = false;
    bool vowelListLoaded = false;
    int delay = 2;  // seconds
    int tickInterval = 250;
    int runState = 1;      // 1 stopped, 0 running
    int characterSet = 0;  // 0 consonants, 1 vowels, 2 both
    bool consonantOrderStarted = false;
    bool vowelOrderStarted = false;
    bool kindOrderStarted = false;
    int drillKind = 0;  // 0 consonant, 1 vowel

    wxTimer timer;
    std::unique_ptr<PronunciationPlayer> player;
    std::unique_ptr<RandomOrder> kindOrder;
    std::unique_ptr<RandomOrder> consonantOrder;
    std::unique_ptr<RandomOrder> vowelOrder;
    DrillSteps steps{*this};
};
