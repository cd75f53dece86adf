/*
 * Reads the consonant and vowel drill lists from the data folder into linked lists of
 * drillListEntry when the dialog is built. Start copies the radio boxes into a delay, a character
 * set and a skill, then starts the dialog's own timer. Each tick goes to the DrillSteps machine,
 * which calls back through the DrillStepHost overrides: DrawCharacter picks a record through a
 * RandomOrder, Sound plays its recording through the PronunciationPlayer, and ShowCharacter and
 * ClearDisplay drive the text control. Pause resets the machine and stops the timer, and Return or
 * closing stops the timer and destroys the dialog.
 */
#include "reference/AlphaDrills.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(AlphaDrills, wxDialog);

namespace {

// Appends one record per PRONOUNCIATION element; the character last named
// before it goes with it, and carries over to the next record.
void ReadDrillList(const wxString& fileName, drillListEntry*& head, drillListEntry*& tail, drillListEntry*& cursor) {
    FileDB db;
    db.SetFileName(JoinPath(dataFilesPath, fileName));
    db.ReadFile();
    // pendingCharacter is never cleared, so a PRONOUNCIATION element that comes before any
    // THAI_CHARACTER gets an empty character.
    wxString pendingCharacter, name, value;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        if (name == "THAI_CHARACTER") {
            pendingCharacter = ElementValue(value);
        } else if (name == "PRONOUNCIATION") {
            // Each record is linked in at the tail with its prev pointer set; head is set only for
            // the first record, when tail is still null.
            auto* entry = new drillListEntry;
            entry->thaiCharacter = pendingCharacter;
            entry->pronounciation = ElementValue(value);
            entry->prev = tail;
            if (tail)
                tail->next = entry;
            else
                head = entry;
            tail = entry;
        }
    }
    // The cursor starts on the first record, or is null when the file gave no PRONOUNCIATION
    // element.
    cursor = head;
}

// Deletes the records by following next from the head, then nulls all three pointers so
// HasCharacters() sees the list as empty.
void FreeDrillList(drillListEntry*& head, drillListEntry*& tail, drillListEntry*& cursor) {
    while (head) {
        drillListEntry* next = head->next;
        delete head;
        head = next;
    }
    tail = nullptr;
    cursor = nullptr;
}

// The record at the next index of the order. A list shorter than the order
// has no record at some indices: those are passed over for the next value.
// Two cycles of the order always reach every index, so the search ends.
drillListEntry* DrawFrom(RandomOrder& order, bool& started, drillListEntry* head) {
    // An empty list gives null, which CurrentCharacter() then returns.
    if (!head) return nullptr;
    // Example: the order has 44 indices but the list holds 40 records; an index of 42 walks off
    // the end at 446, so the loop draws the next value instead.
    for (int tries = 0; tries < 2 * order.Size(); ++tries) {
        int index = 0;
        // The caller keeps the started flag for each order: the first draw calls GetFirstValue and
        // every later draw calls GetNextValue.
        if (started) {
            order.GetNextValue(&index);
        } else {
            order.GetFirstValue(&index);
            started = true;
        }
        drillListEntry* entry = head;
        for (int k = 0; entry && k < index; ++k) entry = entry->next;
        if (entry) return entry;
    }
    // Reached only if no drawn index fell inside the list; the first record is used then.
    return head;
}

}  // namespace

AlphaDrills::AlphaDrills() = default;

AlphaDrills::AlphaDrills(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style)
    : timer(this, ID_TIMER37) {
    tickInterval = 250;
    runState = 1;
    steps.Reset();
    Create(parent, id, caption, pos, size, style);
    // Both lists are read before the first Start; the loaded flags are set so Start does not read
    // them again.
    LoadConsonantFile();
    LoadVowelFile();
    consonantListLoaded = true;
    vowelListLoaded = true;
    // A two-value order supplies the kind for the Both set: 0 for consonant, 1 for vowel.
    kindOrder = std::make_unique<RandomOrder>(2, false);
    consonantOrder = std::make_unique<RandomOrder>(kConsonantCount, true);
    vowelOrder = std::make_unique<RandomOrder>(kVowelCount, true);

    PlayerOptions options;
    options.mediaId = ID_ALPHADRILLS;
    options.timerId = wxID_ANY;  // the drill ticks on its own timer
    options.preparation = Preparation::ExistenceTest;
    options.pollInterval = tickInterval;
    // Built after Create(), so the media control gets an existing dialog as its parent. No initial
    // file is given, so nothing loads until the first Sound().
    player = std::make_unique<PronunciationPlayer>(this, std::move(options));
}

AlphaDrills::~AlphaDrills() {
    // Stopping the timer first means no tick runs the step machine while the player and lists are
    // being torn down.
    timer.Stop();
    // Destroying the player destroys its media control, which ends any playback before the lists
    // are freed.
    player.reset();
    UnLoadConsonantFile();
    UnLoadVowelFile();
}

bool AlphaDrills::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style) {
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void AlphaDrills::CreateControls() {
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    const wxColour blue(0, 0, 255);

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    display = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(340, 80),
                                    wxTE_READONLY | wxTE_CENTRE),
                     ID_DRILLDISPLAY);
    display->SetFont(ThaiFont(36));
    top->Add(display, 0, across, 5);

    const wxString note =
        wxString(_("Ensure your speakers are on, and the volume is loud enough so that you\n"
                   "comfortably hear the exercises.  It is also recommended that you use a\n"
                   "clipboard and paper to practice writing the characters as you hear them\n"
                   "while doing these exercises."));
    top->Add(new wxStaticText(this, wxID_STATIC, note), 0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);

    // Index 1, Video Recognition, selects DrillSteps::kVideo at Start; any other selection selects
    // audio.
    const wxString skills[] = {_("&Audio Recognition"), _("&Video Recognition")};
    skillBox = WithId(new OwnColours<wxRadioBox>(this, kCreationId, _("Which Skills Do You Want To Work On?"),
                                                 wxDefaultPosition, wxDefaultSize, 2, skills, 1, wxRA_SPECIFY_ROWS),
                      ID_SKILLRADIOBOX);
    skillBox->SetForegroundColour(blue);
    top->Add(skillBox, 0, wxGROW | wxALL, 5);

    // Selections 0, 1 and 2 become delays of 2, 4 and 6 seconds at Start.
    const wxString delays[] = {_("&Brief Delay"), _("&Medium Delay"), _("&Long Delay")};
    delayBox = WithId(new OwnColours<wxRadioBox>(this, kCreationId, _("Delay Length (Pause between characters)"),
                                                 wxDefaultPosition, wxDefaultSize, 3, delays, 1, wxRA_SPECIFY_ROWS),
                      ID_DELAYRADIOBOX);
    delayBox->SetForegroundColour(blue);
    top->Add(delayBox, 0, wxGROW | wxALL, 5);

    // The selection indices match characterSet: 0 consonants, 1 vowels, 2 both.
    const wxString sets[] = {_("&Consonants"), _("&Vowels"), _("&Both")};
    charSetBox = WithId(new OwnColours<wxRadioBox>(this, kCreationId, _("Work On Learning Which Characters?"),
                                                   wxDefaultPosition, wxDefaultSize, 3, sets, 1, wxRA_SPECIFY_ROWS),
                        ID_CHARSETRADIOBOX);
    charSetBox->SetForegroundColour(blue);
    top->Add(charSetBox, 0, wxGROW | wxALL, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);

    startPauseBtn =
        WithId(new wxButton(this, kCreationId, _("Start"), wxDefaultPosition, wxSize(-1, 30)), ID_STARTPAUSE37);
    startPauseBtn->SetFont(ThaiFont(12));
    top->Add(startPauseBtn, 0, wxGROW | wxALL, 5);

    returnBtn = WithId(new wxButton(this, kCreationId, _("Return"), wxDefaultPosition, wxSize(-1, 30)), ID_RETURNBTN37);
    returnBtn->SetFont(ThaiFont(12));
    // Return is the default button, so Enter closes the dialog rather than starting a drill.
    returnBtn->SetDefault();
    top->Add(returnBtn, 0, wxGROW | wxALL, 5);
}

void AlphaDrills::LoadConsonantFile() {
    ReadDrillList("thaiAlphabet.lzq", firstConsonant, lastConsonant, currConsonant);
}

void AlphaDrills::LoadVowelFile() { ReadDrillList("thaiVowels.lzq", firstVowel, lastVowel, currVowel); }

void AlphaDrills::UnLoadConsonantFile() { FreeDrillList(firstConsonant, lastConsonant, currConsonant); }

void AlphaDrills::UnLoadVowelFile() { FreeDrillList(firstVowel, lastVowel, currVowel); }

void AlphaDrills::GetConsonantChar() {
    // Sets the cursor to null when the consonant list is empty.
    currConsonant = DrawFrom(*consonantOrder, consonantOrderStarted, firstConsonant);
}

void AlphaDrills::GetVowelChar() { currVowel = DrawFrom(*vowelOrder, vowelOrderStarted, firstVowel); }

int AlphaDrills::NextKind() {
    int kind = 0;
    if (kindOrderStarted) {
        kindOrder->GetNextValue(&kind);
    } else {
        kindOrder->GetFirstValue(&kind);
        kindOrderStarted = true;
    }
    return kind;
}

// For Both, one non-empty list is enough, so a drill can start with one file missing.
bool AlphaDrills::HasCharacters(int set) const {
    switch (set) {
        case 0:
            return firstConsonant != nullptr;
        case 1:
            return firstVowel != nullptr;
        default:
            return firstConsonant || firstVowel;
    }
}

void AlphaDrills::DrawCharacter() {
    switch (characterSet) {
        case 0:
            drillKind = 0;
            GetConsonantChar();
            break;
        case 1:
            drillKind = 1;
            GetVowelChar();
            break;
        default:
            drillKind = NextKind();
            // With one kind's file missing, Both drills the other kind alone.
            if (!HasCharacters(drillKind)) drillKind = NextKind();
            // The kind chosen here also decides which cursor CurrentCharacter() reads.
            if (drillKind == 0)
                GetConsonantChar();
            else
                GetVowelChar();
            break;
    }
}

void AlphaDrills::Sound() {
    const drillListEntry* current = CurrentCharacter();
    // PrepareExisting() tests that the file exists and loads it. When there is no record or no
    // file, nothing is played, so the next PlayerStopped() is true as soon as any earlier playback
    // is over and the drill goes straight on to its wait.
    soundFileFound = current && player->PrepareExisting(current->pronounciation);
    if (soundFileFound) player->Play();
}

// The player also counts a playback as over when it has not started within kStartTimeout seconds,
// so the drill cannot hang on a recording that never plays.
bool AlphaDrills::PlayerStopped() { return player->IsStopped(); }

void AlphaDrills::ShowCharacter() {
    // Leaves the display as it is when there is no current record.
    if (const drillListEntry* current = CurrentCharacter()) display->SetValue(current->thaiCharacter);
}

void AlphaDrills::ClearDisplay() { display->Clear(); }

void AlphaDrills::EnableChoices(bool enable) {
    skillBox->Enable(enable);
    delayBox->Enable(enable);
    charSetBox->Enable(enable);
}

void AlphaDrills::OnStartpause37Click(wxCommandEvent&) {
    if (runState == 0) {
        // Pause; a recording still playing is left to finish.
        ClearDisplay();
        // Resetting to step 1 makes a resumed drill begin with a fresh draw, not in the middle of
        // a wait.
        steps.Reset();
        timer.Stop();
        startPauseBtn->SetLabel("START");
        runState = 1;
        EnableChoices(true);
        return;
    }

    // Example: selection 1 gives 2 + 2 * 1 = 4 seconds, or 4000 ms for the step machine. A
    // selection of wxNOT_FOUND (-1) is clamped to 0, giving 2 seconds.
    delay = 2 + 2 * std::clamp(delayBox->GetSelection(), 0, 2);
    steps.SetDelaySpan(delay * 1000L);
    // Any selection other than 1 or 2 drills consonants.
    switch (charSetBox->GetSelection()) {
        case 1:
            if (!vowelListLoaded) LoadVowelFile();
            vowelListLoaded = true;
            characterSet = 1;
            break;
        case 2:
            if (!consonantListLoaded) LoadConsonantFile();
            consonantListLoaded = true;
            if (!vowelListLoaded) LoadVowelFile();
            vowelListLoaded = true;
            characterSet = 2;
            break;
        default:
            if (!consonantListLoaded) LoadConsonantFile();
            consonantListLoaded = true;
            characterSet = 0;
            break;
    }
    steps.SetSkill(skillBox->GetSelection() == 1 ? DrillSteps::kVideo : DrillSteps::kAudio);
    // No characters of the chosen set (a missing file): nothing to drill.
    if (!HasCharacters(characterSet)) return;

    // Ticks come every tickInterval (250 ms); the first one draws a character.
    timer.Start(tickInterval, wxTIMER_CONTINUOUS);
    startPauseBtn->SetLabel("PAUSE");
    runState = 0;
    // The choices stay disabled while the drill runs, so the set, delay and skill cannot change in
    // the middle of a cycle.
    EnableChoices(false);
}

void AlphaDrills::OnReturnbtn37Click(wxCommandEvent&) {
    timer.Stop();
    // Ticks are stopped before Destroy(), so none arrives while the dialog is being destroyed.
    Destroy();
}

void AlphaDrills::OnCloseEvent(wxCloseEvent&) {
    // Closing goes through the Return handler with an empty command event; the close event is
    // neither vetoed nor skipped.
    wxCommandEvent empty;
    OnReturnbtn37Click(empty);
}

void AlphaDrills::OnTimerEvent(wxTimerEvent&) {
    // A tick still queued after Pause is ignored, because runState is then 1.
    if (runState == 0) steps.Tick();
}

// No bitmap resource exists for any name.
wxBitmap AlphaDrills::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon AlphaDrills::GetIconResource(const wxString&) { return wxNullIcon; }

bool AlphaDrills::ShowToolTips() { return true; }

// The Start/Pause and Return buttons and the drill timer are matched here by the ids given when
// they were created.
wxBEGIN_EVENT_TABLE(AlphaDrills, DeferredDestroyDialog)
    EVT_BUTTON(ID_STARTPAUSE37, AlphaDrills::OnStartpause37Click)
    EVT_BUTTON(ID_RETURNBTN37, AlphaDrills::OnReturnbtn37Click)
    EVT_CLOSE(AlphaDrills::OnCloseEvent)
    EVT_TIMER(ID_TIMER37, AlphaDrills::OnTimerEvent)
wxEND_EVENT_TABLE()
