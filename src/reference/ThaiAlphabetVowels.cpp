/*
 * Shows the vowel cards of the vowel file one at a time, each with its dictionary order, English
 * sound approximation and consonant placeholder. A button plays the vowel name's recording. The
 * constructor builds the controls, reads the file into a linked list of vowelListEntry, points
 * currVowel at the first card and hands its recording to a PronunciationPlayer. Previous and Next
 * call Step, which moves the cursor, refills the boxes and passes the new recording to the player.
 * Timer events go to the player's Poll.
 */
#include "reference/ThaiAlphabetVowels.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "widgets/ControlSizes.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiAlphabetVowels, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiAlphabetVowels, DeferredDestroyDialog)
    EVT_BUTTON(ID_PRONOUNCIATION5, ThaiAlphabetVowels::OnPronounciation5Click)
    EVT_BUTTON(ID_PREV5, ThaiAlphabetVowels::OnPrev5Click)
    EVT_BUTTON(ID_NEXT5, ThaiAlphabetVowels::OnNext5Click)
    EVT_BUTTON(ID_RETURN5, ThaiAlphabetVowels::OnReturn5Click)
    EVT_CLOSE(ThaiAlphabetVowels::OnCloseEvent)
    EVT_TIMER(ID_TIMER5, ThaiAlphabetVowels::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// Every element name is compared with each key, so the order here is free; PRONOUNCIATION also
// closes a card (see LoadVowelFile).
const std::array<LetterCardKey<vowelListEntry>, 5> kVowelKeys = {{
    {"THAI_CHARACTER", &vowelListEntry::thaiCharacter},
    {"DICTIONARY_ORDER", &vowelListEntry::dictionaryOrder},
    {"THAI_CON_CHAR", &vowelListEntry::thaiConChar},
    {"ENGLISH_SOUND", &vowelListEntry::englishSound},
    {"PRONOUNCIATION", &vowelListEntry::pronounciation},
}};

}  // namespace

// The note is built once, on the first call, and returned by reference, so the static text always
// gets the same string.
const wxString& ThaiAlphabetVowels::PlaceholderNote() {
    static const wxString note =
        "This character is used to represent any Thai consonant.\n"
        "However, this character is also part of the cluster groups\n"
        "for the vowels represented by dictionary order 19 and 20.\n"
        "In these cases, the char on the left is the representative\n"
        "of any consonant, and the char on the right is actually a\n"
        "part of the vowel.";
    return note;
}

// Creates no window, loads no file and makes no player, so Previous, Next and the pronunciation
// button then do nothing.
ThaiAlphabetVowels::ThaiAlphabetVowels() = default;

ThaiAlphabetVowels::ThaiAlphabetVowels(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style) {
    auto db = std::make_unique<FileDB>();
    // The controls must exist before the load and the display calls below.
    Create(parent, id, caption, pos, size, style);
    LoadVowelFile(*db);
    // Under GTK the order box's 30 pixels hold one digit and the 40 by 40
    // placeholder box one letter: each grows to the widest value in the file.
    OnFirstShow(this, [this] {
        GrowToShow(dictionaryOrder, LetterCardValues(firstVowel, &vowelListEntry::dictionaryOrder));
        GrowToShow(thaiConChar, LetterCardValues(firstVowel, &vowelListEntry::thaiConChar));
        RefitDialog(*this);
    });
    // An empty file leaves currVowel null; UpdateDisplay then returns early and the boxes stay
    // blank.
    currVowel = firstVowel;
    UpdateDisplay();
    // The first card has no card before it.
    prevBtn->Disable();
    soundFileFound = false;
    pollInterval = 250;
    const wxString firstRecording = currVowel ? currVowel->pronounciation : wxString();
    player = MakeLetterCardPlayer(this, ID_PRONOUNCIATION5, ID_TIMER5, pronounciationBtn, firstRecording,
                                  "Pronounciation File Not Found.", "Pronounciation File Not Found");
    // The first recording is prepared only when there is a card; its result goes into
    // soundFileFound.
    if (currVowel)
        soundFileFound = player->PrepareExisting(firstRecording);
    else
        DisableEmptyLetterCard(prevBtn, nextBtn, pronounciationBtn);
}

ThaiAlphabetVowels::~ThaiAlphabetVowels() {
    player.reset();
    UnLoadVowelFile();
}

bool ThaiAlphabetVowels::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style) {
    // The controls are built through the callback passed to CreateDialogWindow.
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiAlphabetVowels::CreateControls() {
    const long boxStyle = wxTE_READONLY | wxTE_CENTRE;
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;  // centred in a vertical box
    const int upright = wxALIGN_CENTER_VERTICAL | wxALL;   // centred in a horizontal box

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    thaiCharacter =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(200, 90), boxStyle),
               ID_THAICHARACTER);
    thaiCharacter->SetFont(ThaiFont(48));
    top->Add(thaiCharacter, 0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Dictionary Order")), 0, across, 5);
    dictionaryOrder =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(30, -1), boxStyle),
               ID_DICTIONARYORDER);
    top->Add(dictionaryOrder, 0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("English Sound Approximation")), 0, across, 5);
    englishSound = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxDefaultSize, boxStyle),
                          ID_ENGLISHSOUND);
    // The sound box has no set size; wxGROW stretches it across the dialog's width.
    top->Add(englishSound, 0, wxGROW | wxALL, 5);

    auto* placeholder = new wxBoxSizer(wxHORIZONTAL);
    top->Add(placeholder, 0, across, 5);
    thaiConChar = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(40, 40), boxStyle),
                         ID_THAICONCHAR);
    thaiConChar->SetFont(ThaiFont(20));
    placeholder->Add(thaiConChar, 0, upright, 5);
    placeholder->Add(new wxStaticText(this, wxID_STATIC, PlaceholderNote()), 0, upright, 5);

    // Its ID, ID_PRONOUNCIATION5, is both the event table's route for clicks and the media ID
    // given to the player.
    pronounciationBtn =
        WithId(new OwnColours<wxButton>(this, kCreationId, _("Vowel Name Pronounciation")), ID_PRONOUNCIATION5);
    pronounciationBtn->SetForegroundColour(wxColour(0, 255, 255));
    pronounciationBtn->SetBackgroundColour(wxColour(128, 128, 192));
    top->Add(pronounciationBtn, 0, wxGROW | wxALL, 5);

    top->Add(5, 5, 0, across, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, across, 5);
    auto* steps = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(steps, 0, upright, 5);
    prevBtn = WithId(new wxButton(this, kCreationId, _("Previous"), wxDefaultPosition, wxSize(-1, 30)), ID_PREV5);
    steps->Add(prevBtn, 0, upright, 5);
    nextBtn = WithId(new wxButton(this, kCreationId, _("Next"), wxDefaultPosition, wxSize(-1, 30)), ID_NEXT5);
    steps->Add(nextBtn, 0, upright, 5);
    // Three 5 by 5 spacers after Next, with the empty box sizer below, set Return apart.
    for (int i = 0; i < 3; ++i) steps->Add(5, 5, 0, upright, 5);
    buttons->Add(new wxBoxSizer(wxHORIZONTAL), 0, upright, 5);
    returnBtn = WithId(new wxButton(this, kCreationId, _("Return"), wxDefaultPosition, wxSize(-1, 30)), ID_RETURN5);
    // The default button, so Enter closes the dialog through OnReturn5Click.
    returnBtn->SetDefault();
    buttons->Add(returnBtn, 0, upright, 5);
}

void ThaiAlphabetVowels::LoadVowelFile(FileDB& db) {
    // A card is appended at each PRONOUNCIATION, so that key must end each vowel's group; a key
    // after it is stored in the card that follows.
    ReadLetterCards(db, JoinPath(dataFilesPath, "thaiVowels.lzq"), kVowelKeys, "PRONOUNCIATION", firstVowel, lastVowel);
}

void ThaiAlphabetVowels::UnLoadVowelFile() {
    FreeLetterCards(firstVowel, lastVowel);
    // The cursor pointed into the freed list.
    currVowel = nullptr;
}

// The recording name is not shown; it goes only to the player.
void ThaiAlphabetVowels::UpdateDisplay() {
    if (!currVowel) return;
    thaiCharacter->SetValue(currVowel->thaiCharacter);
    dictionaryOrder->SetValue(currVowel->dictionaryOrder);
    englishSound->SetValue(currVowel->englishSound);
    thaiConChar->SetValue(currVowel->thaiConChar);
}

// Example: at the last card, Next finds nothing. The cursor stays, Next is disabled, Previous is
// enabled if there is an earlier card, and the player is given the same recording again.
void ThaiAlphabetVowels::Step(CardStep step) {
    if (!currVowel || !player) return;  // no card: nothing to move to
    StepLetterCard(currVowel, step, prevBtn, nextBtn);
    UpdateDisplay();
    player->ShowItem(currVowel->pronounciation);
    soundFileFound = player->IsReady();
}

// Does nothing after the default constructor or for an empty file.
void ThaiAlphabetVowels::OnPronounciation5Click(wxCommandEvent&) {
    if (!currVowel || !player) return;
    player->PlayPressed();
}

void ThaiAlphabetVowels::OnPrev5Click(wxCommandEvent&) { Step(CardStep::Previous); }

void ThaiAlphabetVowels::OnNext5Click(wxCommandEvent&) { Step(CardStep::Next); }

void ThaiAlphabetVowels::OnReturn5Click(wxCommandEvent&) { Destroy(); }

void ThaiAlphabetVowels::OnCloseEvent(wxCloseEvent&) {
    // The close box runs the Return handler with a blank event, which that handler does not read.
    wxCommandEvent empty;
    OnReturn5Click(empty);
}

// ID_TIMER5 is the timer ID handed to the player, and each of its events drives the player's Poll.
void ThaiAlphabetVowels::OnTimerEvent(wxTimerEvent&) {
    if (player) player->Poll();
}

// No resources: every name gets the null bitmap or icon.
wxBitmap ThaiAlphabetVowels::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ThaiAlphabetVowels::GetIconResource(const wxString&) { return wxNullIcon; }

bool ThaiAlphabetVowels::ShowToolTips() { return true; }
