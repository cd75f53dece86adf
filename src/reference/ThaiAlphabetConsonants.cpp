/*
 * Shows the consonant cards of the alphabet file one at a time in a dialog, with a button that
 * plays each card's recording. The constructor builds the controls, reads the file into a doubly
 * linked list of consonantListEntry, points currConsonant at the first card, fills the boxes and
 * hands the first recording to a PronunciationPlayer. Previous and Next go through Step, which
 * moves the cursor, refills the boxes and gives the player the new recording. The timer's events
 * are passed to the player's Poll. The list belongs to the dialog and is freed in the destructor
 * after the player is released.
 */
#include "reference/ThaiAlphabetConsonants.h"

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

wxIMPLEMENT_DYNAMIC_CLASS(ThaiAlphabetConsonants, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiAlphabetConsonants, DeferredDestroyDialog)
    EVT_BUTTON(ID_PRONOUNCEBTN4, ThaiAlphabetConsonants::OnPronounceBtn4Click)
    EVT_BUTTON(ID_PREVIOUS4, ThaiAlphabetConsonants::OnPrevious4Click)
    EVT_BUTTON(ID_NEXT4, ThaiAlphabetConsonants::OnNext4Click)
    EVT_BUTTON(ID_RETURN4, ThaiAlphabetConsonants::OnReturn4Click)
    EVT_CLOSE(ThaiAlphabetConsonants::OnCloseEvent)
    EVT_TIMER(ID_TIMER4, ThaiAlphabetConsonants::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// Maps each key of the file to the card field it fills. The order here does not matter to reading,
// since every element name is compared with every key, but SYLLABLE_END also closes a card (see
// LoadConsonantFile).
const std::array<LetterCardKey<consonantListEntry>, 6> kConsonantKeys = {{
    {"THAI_CHARACTER", &consonantListEntry::thaiCharacter},
    {"DICTIONARY_ORDER", &consonantListEntry::dictionaryOrder},
    {"PRONOUNCIATION", &consonantListEntry::pronounciation},
    {"CHARACTER_CLASS", &consonantListEntry::characterClass},
    {"SYLLABLE_BEGIN", &consonantListEntry::syllableBegin},
    {"SYLLABLE_END", &consonantListEntry::syllableEnd},
}};

}  // namespace

// Creates no window, reads no file and makes no player, so Previous, Next and the pronunciation
// button then do nothing because of the handlers' null checks.
ThaiAlphabetConsonants::ThaiAlphabetConsonants() = default;

ThaiAlphabetConsonants::ThaiAlphabetConsonants(wxWindow* parent, wxWindowID id, const wxString& caption,
                                               const wxPoint& pos, const wxSize& size, long style) {
    // The FileDB lives only for the constructor: each card holds its own copies of the values, so
    // nothing keeps pointing into it.
    auto db = std::make_unique<FileDB>();
    // The window and its controls must exist before loading, since UpdateDisplay and the button
    // calls below write to them.
    Create(parent, id, caption, pos, size, style);
    LoadConsonantFile(*db);
    // The order box's 30 pixels hold one digit under GTK; it grows to the
    // widest order in the file, and the class box beside it to its height.
    OnFirstShow(this, [this] {
        GrowToShow(dictionaryOrder, LetterCardValues(firstConsonant, &consonantListEntry::dictionaryOrder));
        GrowToShow(characterClass, LetterCardValues(firstConsonant, &consonantListEntry::characterClass));
        GiveSameHeight({dictionaryOrder, characterClass});
        RefitDialog(*this);
    });
    // An empty file leaves the cursor null, and UpdateDisplay then returns at once, leaving every
    // box blank.
    currConsonant = firstConsonant;
    UpdateDisplay();
    // The first card has no card before it.
    previousBtn->Disable();
    soundFileFound = false;
    pollInterval = 250;
    const wxString firstRecording = currConsonant ? currConsonant->pronounciation : wxString();
    player = MakeLetterCardPlayer(this, ID_PRONOUNCEBTN4, ID_TIMER4, pronounceBtn, firstRecording,
                                  "Pronounciation File Not Found", "Pronounciation File Not Found.");
    // Only a shown card gets its recording prepared; the result goes into soundFileFound.
    if (currConsonant)
        soundFileFound = player->PrepareExisting(firstRecording);
    else
        DisableEmptyLetterCard(previousBtn, nextBtn, pronounceBtn);
}

ThaiAlphabetConsonants::~ThaiAlphabetConsonants() {
    player.reset();
    UnLoadConsonantFile();
}

bool ThaiAlphabetConsonants::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                    const wxSize& size, long style) {
    // CreateControls runs through the callback given to CreateDialogWindow, whose result is
    // returned.
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiAlphabetConsonants::CreateControls() {
    const long boxStyle = wxTE_READONLY | wxTE_CENTRE;
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;  // centred in a vertical box
    const int upright = wxALIGN_CENTER_VERTICAL | wxALL;   // centred in a horizontal box

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Controls are created with kCreationId and then given their own ID by WithId, which hands the
    // control back for the member pointer.
    thaiCharacter =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(90, 90), boxStyle),
               ID_THAICHARACTER);
    thaiCharacter->SetFont(ThaiFont(48));
    top->Add(thaiCharacter, 0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);

    auto* orderAndClass = new wxBoxSizer(wxHORIZONTAL);
    top->Add(orderAndClass, 0, across, 5);
    auto* orderColumn = new wxBoxSizer(wxVERTICAL);
    orderAndClass->Add(orderColumn, 0, upright, 5);
    orderColumn->Add(new wxStaticText(this, wxID_STATIC, _("Dictionary Order")), 0, across, 5);
    dictionaryOrder =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(30, -1), boxStyle),
               ID_DICTIONARYORDER);
    dictionaryOrder->SetFont(SwissFont(10, "Times New Roman"));
    orderColumn->Add(dictionaryOrder, 0, across, 5);
    auto* classColumn = new wxBoxSizer(wxVERTICAL);
    orderAndClass->Add(classColumn, 0, upright, 5);
    classColumn->Add(new wxStaticText(this, wxID_STATIC, _("Character Class")), 0, across, 5);
    characterClass =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(70, -1), boxStyle),
               ID_CHARACTERCLASS);
    classColumn->Add(characterClass, 0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);

    // This ID must stay ID_PRONOUNCEBTN4. The event table routes its clicks by it, and the
    // constructor hands the same value to MakeLetterCardPlayer as the media ID.
    pronounceBtn = WithId(new OwnColours<wxButton>(this, kCreationId, _("Pronounciation")), ID_PRONOUNCEBTN4);
    pronounceBtn->SetForegroundColour(wxColour(0, 255, 255));
    pronounceBtn->SetBackgroundColour(wxColour(128, 128, 192));
    top->Add(pronounceBtn, 0, wxGROW | wxALL, 5);

    top->Add(5, 5, 0, across, 5);

    auto* approximation = new wxStaticText(this, wxID_STATIC, _("English Sound Approximation For This Character"));
    approximation->SetForegroundColour(wxColour(0, 0, 255));
    top->Add(approximation, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    auto* syllable = new wxBoxSizer(wxHORIZONTAL);
    top->Add(syllable, 0, across, 5);
    auto* beginColumn = new wxBoxSizer(wxVERTICAL);
    syllable->Add(beginColumn, 0, upright, 5);
    beginColumn->Add(new wxStaticText(this, wxID_STATIC, _("Beginning of Syllable")), 0, across, 5);
    syllableBegin =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(90, -1), boxStyle),
               ID_SYLLABLEBEGIN);
    beginColumn->Add(syllableBegin, 0, across, 5);
    auto* endColumn = new wxBoxSizer(wxVERTICAL);
    syllable->Add(endColumn, 0, upright, 5);
    endColumn->Add(new wxStaticText(this, wxID_STATIC, _("Ending of Syllable")), 0, across, 5);
    syllableEnd = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(90, -1), boxStyle),
                         ID_SYLLABLEEND);
    endColumn->Add(syllableEnd, 0, across, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, across, 5);
    // One row of two equal cells keeps Previous and Next the same width.
    auto* steps = new wxGridSizer(1, 2, 0, 0);
    buttons->Add(steps, 0, upright, 5);
    previousBtn = WithId(new wxButton(this, kCreationId, _("Previous")), ID_PREVIOUS4);
    steps->Add(previousBtn, 0, wxALIGN_CENTER | wxALL, 5);
    nextBtn = WithId(new wxButton(this, kCreationId, _("Next")), ID_NEXT4);
    steps->Add(nextBtn, 0, wxALIGN_CENTER | wxALL, 5);
    // Two 5 by 5 spacers set Return apart from the stepping buttons.
    buttons->Add(5, 5, 0, upright, 5);
    buttons->Add(5, 5, 0, upright, 5);
    returnBtn = WithId(new wxButton(this, kCreationId, _("Return")), ID_RETURN4);
    // As the default button, Return is pressed by Enter, which closes the dialog through
    // OnReturn4Click.
    returnBtn->SetDefault();
    buttons->Add(returnBtn, 0, upright, 5);
}

void ThaiAlphabetConsonants::LoadConsonantFile(FileDB& db) {
    // A card is appended at each SYLLABLE_END, so that key must end each consonant's group in the
    // file; a key placed after it is stored in the card that follows.
    ReadLetterCards(db, JoinPath(dataFilesPath, "thaiAlphabet.lzq"), kConsonantKeys, "SYLLABLE_END", firstConsonant,
                    lastConsonant);
}

void ThaiAlphabetConsonants::UnLoadConsonantFile() {
    FreeLetterCards(firstConsonant, lastConsonant);
    // The cursor pointed into the freed list.
    currConsonant = nullptr;
}

void ThaiAlphabetConsonants::UpdateDisplay() {
    if (!currConsonant) return;
    thaiCharacter->SetValue(currConsonant->thaiCharacter);
    dictionaryOrder->SetValue(currConsonant->dictionaryOrder);
    characterClass->SetValue(currConsonant->characterClass);
    syllableBegin->SetValue(currConsonant->syllableBegin);
    syllableEnd->SetValue(currConsonant->syllableEnd);
}

// Example: at the first card, Previous finds no card before it. The cursor stays, Previous is
// disabled, Next is enabled only if a second card exists, and the player is given the same
// recording again.
void ThaiAlphabetConsonants::Step(CardStep step) {
    if (!currConsonant || !player) return;  // no card: nothing to move to
    StepLetterCard(currConsonant, step, previousBtn, nextBtn);
    UpdateDisplay();
    player->ShowItem(currConsonant->pronounciation);
    soundFileFound = player->IsReady();
}

// Does nothing after the default constructor or with an empty file.
void ThaiAlphabetConsonants::OnPronounceBtn4Click(wxCommandEvent&) {
    if (!currConsonant || !player) return;
    player->PlayPressed();
}

void ThaiAlphabetConsonants::OnPrevious4Click(wxCommandEvent&) { Step(CardStep::Previous); }

void ThaiAlphabetConsonants::OnNext4Click(wxCommandEvent&) { Step(CardStep::Next); }

// The Return button and the close box both end in this call.
void ThaiAlphabetConsonants::OnReturn4Click(wxCommandEvent&) { Destroy(); }

void ThaiAlphabetConsonants::OnCloseEvent(wxCloseEvent&) {
    // The close event is answered by the Return handler with a blank command event, which that
    // handler does not read.
    wxCommandEvent empty;
    OnReturn4Click(empty);
}

// ID_TIMER4 is the timer ID given to the player, and each of its events drives the player's Poll;
// without a player nothing is polled.
void ThaiAlphabetConsonants::OnTimerEvent(wxTimerEvent&) {
    if (player) player->Poll();
}

// No bitmap or icon resources: every name gets the null object.
wxBitmap ThaiAlphabetConsonants::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ThaiAlphabetConsonants::GetIconResource(const wxString&) { return wxNullIcon; }

bool ThaiAlphabetConsonants::ShowToolTips() { return true; }
