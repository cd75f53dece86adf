/*
 * Builds a reference dialog for the five Thai tones and four tone marks, reads their records from
 * "thaiTones.lzq", and plays recordings through a PronunciationPlayer. The constructor runs in a
 * fixed order. Create builds every control. LoadToneFile turns the file's groups into two linked
 * lists. DistributeRecords copies each record into per-tone and per-mark arrays and fills the mark
 * boxes. Only then is the player handed the nineteen sound buttons. Button handlers index those
 * arrays by the anonymous tone enum or by mark position, and the poll timer passes control back to
 * the player until playback ends.
 */
#include "reference/ThaiTones.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "widgets/ControlSizes.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiTones, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiTones, DeferredDestroyDialog)
    EVT_BUTTON(ID_PRONOUNCE_MIDTONE, ThaiTones::OnPronounceMidtoneClick)
    EVT_BUTTON(ID_MIDTONE_TONERULES, ThaiTones::OnMidtoneTonerulesClick)
    EVT_BUTTON(ID_MIDTONE_SAMPLEWORDS, ThaiTones::OnMidtoneSamplewordsClick)
    EVT_BUTTON(ID_PRONOUNCE_LOWTONE, ThaiTones::OnPronounceLowtoneClick)
    EVT_BUTTON(ID_LOWTONE_TONERULES, ThaiTones::OnLowtoneTonerulesClick)
    EVT_BUTTON(ID_LOWTONE_SAMPLEWORDS, ThaiTones::OnLowtoneSamplewordsClick)
    EVT_BUTTON(ID_PRONOUNCE_HIGHTONE, ThaiTones::OnPronounceHightoneClick)
    EVT_BUTTON(ID_HIGHTONE_TONERULES, ThaiTones::OnHightoneTonerulesClick)
    EVT_BUTTON(ID_HIGHTONE_SAMPLEWORDS, ThaiTones::OnHightoneSamplewordsClick)
    EVT_BUTTON(ID_PRONOUNCE_RISINGTONE, ThaiTones::OnPronounceRisingtoneClick)
    EVT_BUTTON(ID_RISINGTONE_TONERULES, ThaiTones::OnRisingtoneTonerulesClick)
    EVT_BUTTON(ID_RISINGTONE_SAMPLEWORDS, ThaiTones::OnRisingtoneSamplewordsClick)
    EVT_BUTTON(ID_PRONOUNCE_FALLINGTONE, ThaiTones::OnPronounceFallingtoneClick)
    EVT_BUTTON(ID_FALLINGTONE_TONERULES, ThaiTones::OnFallingtoneTonerulesClick)
    EVT_BUTTON(ID_FALLINGTONE_SAMPLEWORDS, ThaiTones::OnFallingtoneSamplewordsClick)
    EVT_BUTTON(ID_THAITONE1BTN6, ThaiTones::OnThaiTone1Btn6Click)
    EVT_BUTTON(ID_THAITONE2BTN6, ThaiTones::OnThaiTone2Btn6Click)
    EVT_BUTTON(ID_THAITONE3BTN6, ThaiTones::OnThaiTone3Btn6Click)
    EVT_BUTTON(ID_THAITONE4BTN6, ThaiTones::OnThaiTone4Btn6Click)
    EVT_BUTTON(ID_RETURNBTN6, ThaiTones::OnReturnBtn6Click)
    EVT_CLOSE(ThaiTones::OnCloseEvent)
    EVT_TIMER(ID_TIMER6, ThaiTones::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// Indexes every per-tone array here and in the handlers; the order must match kToneNames,
// kToneLabels, kToneIds and the grid rows, so reordering one means reordering all of them.
enum { kMid, kLow, kHigh, kRising, kFalling };

// Each record's TONE_NAME is compared exactly against these; a record whose name is not in this
// list is ignored by DistributeRecords.
const std::array<const char*, ThaiTones::kToneCount> kToneNames = {
    {"MIDTONE", "LOWTONE", "HIGHTONE", "RISINGTONE", "FALLINGTONE"}};
// The text of each grid row's label, passed through wxGetTranslation before it is shown.
const std::array<const char*, ThaiTones::kToneCount> kToneLabels = {
    {"MID tone", "LOW tone", "HIGH tone", "RISING tone", "FALLING tone"}};
// The exact TONEMARK_NAME values a mark record must carry to reach a column; the labels in the
// next array are only shown in the name boxes.
const std::array<const char*, ThaiTones::kMarkCount> kMarkNames = {{"MAIEHK", "MAITOH", "MAIDTREE", "MAIJATTAWA"}};
const std::array<const char*, ThaiTones::kMarkCount> kMarkLabels = {{"MAI-EHK", "MAI-TOH", "MAI-DTREE", "MAI-JATTAWA"}};

// The three window ids of one tone row, in the order its buttons appear across the grid.
struct ToneIds {
    int pronounce, rules, samples;
};
const std::array<ToneIds, ThaiTones::kToneCount> kToneIds = {{
    {ThaiTones::ID_PRONOUNCE_MIDTONE, ThaiTones::ID_MIDTONE_TONERULES, ThaiTones::ID_MIDTONE_SAMPLEWORDS},
    {ThaiTones::ID_PRONOUNCE_LOWTONE, ThaiTones::ID_LOWTONE_TONERULES, ThaiTones::ID_LOWTONE_SAMPLEWORDS},
    {ThaiTones::ID_PRONOUNCE_HIGHTONE, ThaiTones::ID_HIGHTONE_TONERULES, ThaiTones::ID_HIGHTONE_SAMPLEWORDS},
    {ThaiTones::ID_PRONOUNCE_RISINGTONE, ThaiTones::ID_RISINGTONE_TONERULES, ThaiTones::ID_RISINGTONE_SAMPLEWORDS},
    {ThaiTones::ID_PRONOUNCE_FALLINGTONE, ThaiTones::ID_FALLINGTONE_TONERULES, ThaiTones::ID_FALLINGTONE_SAMPLEWORDS},
}};

// The ids of one mark column from top to bottom: the character box, its pronunciation button and
// its name box.
struct MarkIds {
    int character, pronounce, name;
};
const std::array<MarkIds, ThaiTones::kMarkCount> kMarkIds = {{
    {ThaiTones::ID_THAITONE1, ThaiTones::ID_THAITONE1BTN6, ThaiTones::ID_THAITONE1NAME},
    {ThaiTones::ID_THAITONE2, ThaiTones::ID_THAITONE2BTN6, ThaiTones::ID_THAITONE2NAME},
    {ThaiTones::ID_THAITONE3, ThaiTones::ID_THAITONE3BTN6, ThaiTones::ID_THAITONE3NAME},
    {ThaiTones::ID_THAITONE4, ThaiTones::ID_THAITONE4BTN6, ThaiTones::ID_THAITONE4NAME},
}};

// Says which record type the current group of the tone file holds. It is None until the first
// ELEMENT_NAME, so elements before that are dropped.
enum class GroupKind { None, Tone, ToneMark };

// Gives every sound button the same fixed foreground and background colours. The control is made
// under kCreationId, and WithId then gives it the id the event table binds.
wxButton* SoundButton(wxWindow* parent, int id, const wxString& label, const wxSize& size) {
    auto* button = WithId(new OwnColours<wxButton>(parent, kCreationId, label, wxDefaultPosition, size, 0), id);
    button->SetForegroundColour(wxColour(0, 255, 255));
    button->SetBackgroundColour(wxColour(128, 128, 192));
    return button;
}

}  // namespace

ThaiTones::ThaiTones() = default;

ThaiTones::ThaiTones(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style) {
    // The reader lives only through construction; the lists keep their own wxString copies of
    // every value, so nothing points into the reader afterwards.
    auto db = std::make_unique<FileDB>();
    // Create must run first: DistributeRecords writes into the mark character boxes and
    // SoundButtons collects the buttons, and both exist only after CreateControls.
    Create(parent, id, caption, pos, size, style);
    firstTone = lastTone = currTone = nullptr;
    firstToneMark = lastToneMark = currToneMark = nullptr;
    LoadToneFile(*db);
    DistributeRecords();

    pollInterval = 250;
    soundFileFound = false;
    PlayerOptions options;
    options.mediaId = ID_MEDIACTRL6;
    options.timerId = ID_TIMER6;
    options.preparation = Preparation::AtPress;
    // Counted as 5 + 5 + 5 + 4 = 19 windows, including the five Tone Rules buttons even though
    // they play nothing themselves.
    options.buttons = SoundButtons();
    options.messageText = "Pronounciation File Not Found.";
    options.messageCaption = "Pronounciation File Not Found";
    options.stopOnItemChange = false;
    options.pollInterval = pollInterval;
    player = std::make_unique<PronunciationPlayer>(this, std::move(options));

    // DistributeRecords leaves both cursors null after walking the lists, so they are pointed back
    // at the first records here.
    currTone = firstTone;
    currToneMark = firstToneMark;
}

ThaiTones::~ThaiTones() {
    player.reset();  // ends any playback before the rest goes
    // Frees both record lists once the player is gone.
    UnLoadToneFile();
}

bool ThaiTones::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style) {
    // Every pointer starts null before the controls are built, so a control that CreateControls
    // does not build stays null, and the enable and disable loops skip null entries.
    pronounceButtons.fill(nullptr);
    toneRulesButtons.fill(nullptr);
    sampleWordsButtons.fill(nullptr);
    markCharacterBoxes.fill(nullptr);
    markPronounceButtons.fill(nullptr);
    toneRulesBox = nullptr;
    returnButton = nullptr;

    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiTones::CreateControls() {
    // The two sizer flag sets used throughout: centred with a border, or stretched to the full
    // width with a border.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;  // centred in a vertical box
    const int full = wxGROW | wxALL;

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("There are five tones in Thai.  These are described as mid tone, high tone, low tone, "
                                "rising tone\nand falling tone.  There are four tone marks used in Thai.  They are "
                                "displayed below. shown\nabove a generic consonant.")),
             0, across, 5);

    // Five rows of four columns, one row per tone: the label, then the Pronounciation, Tone Rules
    // and Sample Words buttons, filled left to right by the loop below.
    auto* grid = new wxFlexGridSizer(5, 4, 0, 0);
    top->Add(grid, 0, across, 5);
    const wxFont labelFont = ThaiFont(10);
    for (int tone = 0; tone < kToneCount; ++tone) {
        auto* label = new wxStaticText(this, wxID_STATIC, wxGetTranslation(kToneLabels[tone]));
        label->SetForegroundColour(wxColour(0, 0, 0));
        label->SetFont(labelFont);
        grid->Add(label, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // All fifteen tone buttons share this 100 by 25 size.
        const wxSize buttonSize(100, 25);
        pronounceButtons[tone] = SoundButton(this, kToneIds[tone].pronounce, _("Pronounciation"), buttonSize);
        grid->Add(pronounceButtons[tone], 0, wxALIGN_CENTER | wxALL, 5);
        toneRulesButtons[tone] = SoundButton(this, kToneIds[tone].rules, _("Tone Rules"), buttonSize);
        grid->Add(toneRulesButtons[tone], 0, wxALIGN_CENTER | wxALL, 5);
        sampleWordsButtons[tone] = SoundButton(this, kToneIds[tone].samples, _("Sample Words"), buttonSize);
        grid->Add(sampleWordsButtons[tone], 0, wxALIGN_CENTER | wxALL, 5);
    }

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, full, 5);

    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("Thai has four tone marks.  They are displayed below. shown above a generic "
                                "cosonant.")),
             0, across, 5);

    auto* marks = new wxBoxSizer(wxHORIZONTAL);
    top->Add(marks, 0, across, 5);
    const wxFont markFont = ThaiFont(36, wxFONTWEIGHT_BOLD);
    // Collected so the first-show callback can size every name box in one pass.
    std::vector<wxTextCtrl*> names;
    for (int mark = 0; mark < kMarkCount; ++mark) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        marks->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // Character boxes start empty; DistributeRecords later fills them from the file, and a
        // mark with no matching record stays blank.
        markCharacterBoxes[mark] = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition,
                                                         wxSize(70, 70), wxTE_READONLY | wxTE_CENTRE),
                                          kMarkIds[mark].character);
        markCharacterBoxes[mark]->SetFont(markFont);
        column->Add(markCharacterBoxes[mark], 0, full, 5);
        markPronounceButtons[mark] = SoundButton(this, kMarkIds[mark].pronounce, _("Pronounciation"), wxDefaultSize);
        column->Add(markPronounceButtons[mark], 0, full, 5);
        auto* name = WithId(new wxTextCtrl(this, kCreationId, wxGetTranslation(kMarkLabels[mark]), wxDefaultPosition,
                                           wxDefaultSize, wxTE_READONLY | wxTE_CENTRE),
                            kMarkIds[mark].name);
        names.push_back(name);
        column->Add(name, 0, across, 5);
    }
    // The default width cuts "MAI-JATTAWA" under GTK: the names grow, and the
    // dialog is fitted and laid out once for all of them.
    OnFirstShow(this, [this, names] {
        bool grew = false;
        // GrowToShow is written before || so it runs on every box; with grew first, the first box
        // that grew would short-circuit the other three.
        for (wxTextCtrl* name : names) grew = GrowToShow(name, {name->GetValue()}) || grew;
        // The dialog is refitted once after all boxes have grown, and not at all when no box
        // changed.
        if (grew) RefitDialog(*this);
    });

    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("Thai tone marks are written above and slightly to the right of the consonant they "
                                "apply to.\nIf there is a vowel above the consonant, the tone mark is written above "
                                "the vowel.")),
             0, across, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0, full, 5);

    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("These are the most important and most common rules governing this tone.")),
             0, across, 5);

    // The one shared rules box: ShowRules writes a tone's text here, and PlaySound empties it.
    toneRulesBox = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(-1, 100),
                                         wxTE_MULTILINE | wxTE_READONLY),
                          ID_TONERULES);
    top->Add(toneRulesBox, 0, full, 5);

    // A 5 by 5 spacer between the rules box and the Return button.
    top->Add(5, 5, 0, across, 5);

    returnButton =
        WithId(new wxButton(this, kCreationId, _("Return"), wxDefaultPosition, wxDefaultSize, 0), ID_RETURNBTN6);
    // Return is the default button, so pressing Enter activates it.
    returnButton->SetDefault();
    top->Add(returnButton, 0, full, 5);
}

void ThaiTones::LoadToneFile(FileDB& db) {
    // The file is read once, here, from the data folder.
    db.SetFileName(JoinPath(dataFilesPath, "thaiTones.lzq"));
    db.ReadFile();

    // Kind and pending values carry over from group to group on purpose:
    // a group may leave out what the one before it already said.
    GroupKind kind = GroupKind::None;
    wxString toneName, pronounciationFile, samplesFile, toneRules;
    wxString markName, markCharacter, markFile;

    wxString name, raw;
    // Elements are walked in file order; the loop ends when GetFirstElement or GetNextElement
    // returns false.
    for (bool more = db.GetFirstElement(name, raw); more; more = db.GetNextElement(name, raw)) {
        const wxString value = ElementValue(raw);
        if (name == "ELEMENT_NAME") {
            // Any ELEMENT_NAME value other than TONE_NOTES starts a tone-mark group, so a group of
            // any other type is read as tone marks.
            kind = value == "TONE_NOTES" ? GroupKind::Tone : GroupKind::ToneMark;
            continue;
        }
        // For example, if the second tone group leaves out SAMPLES_FILE, its entry gets the
        // samples file from the first group.
        if (kind == GroupKind::Tone) {
            if (name == "TONE_NAME")
                toneName = value;
            else if (name == "PRONOUNCIATION_FILE")
                pronounciationFile = value;
            else if (name == "SAMPLES_FILE")
                samplesFile = value;
            else if (name == "TONE_RULES")
                toneRules = value;
            else if (name == kEndElementData) {
                // A record exists only once its group's end marker arrives, so a group cut off
                // before the marker adds nothing. The entry is appended at the tail through
                // lastTone, which keeps the list in file order.
                auto* entry = new toneListEntry{toneName, pronounciationFile, samplesFile, toneRules, nullptr};
                if (lastTone)
                    lastTone->next = entry;
                else
                    firstTone = entry;
                lastTone = entry;
            }
        } else if (kind == GroupKind::ToneMark) {
            if (name == "TONEMARK_NAME")
                markName = value;
            else if (name == "TONEMARK_CHARACTER")
                markCharacter = value;
            else if (name == "TONEMARK_PRONOUNCIATION_FILE")
                markFile = value;
            else if (name == kEndElementData) {
                // Built and appended to the tail the same way as a tone record, when the end
                // marker arrives.
                auto* entry = new toneMarkListEntry{markName, markCharacter, markFile, nullptr};
                if (lastToneMark)
                    lastToneMark->next = entry;
                else
                    firstToneMark = entry;
                lastToneMark = entry;
            }
        }
    }
}

// Frees both lists from the head and leaves all six pointers null, so a second call finds nothing
// to free.
void ThaiTones::UnLoadToneFile() {
    while (firstTone) {
        toneListEntry* next = firstTone->next;
        delete firstTone;
        firstTone = next;
    }
    lastTone = currTone = nullptr;
    while (firstToneMark) {
        toneMarkListEntry* next = firstToneMark->next;
        delete firstToneMark;
        firstToneMark = next;
    }
    lastToneMark = currToneMark = nullptr;
}

// Each record fills every slot whose name matches it. If two records share a name, the later one
// wins because it is assigned last. Both cursors end null.
void ThaiTones::DistributeRecords() {
    for (currTone = firstTone; currTone; currTone = currTone->next) {
        for (int tone = 0; tone < kToneCount; ++tone) {
            if (currTone->toneName != kToneNames[tone]) continue;
            tonePronounciationFiles[tone] = currTone->pronounciationFile;
            toneSamplesFiles[tone] = currTone->samplesFile;
            toneRulesTexts[tone] = currTone->toneRules;
        }
    }
    for (currToneMark = firstToneMark; currToneMark; currToneMark = currToneMark->next) {
        for (int mark = 0; mark < kMarkCount; ++mark) {
            if (currToneMark->toneMarkName != kMarkNames[mark]) continue;
            // This line needs the controls from CreateControls, which is why the constructor calls
            // Create before this method.
            markCharacterBoxes[mark]->SetValue(currToneMark->toneMarkCharacter);
            markPronounciationFiles[mark] = currToneMark->toneMarkPronounciationFile;
        }
    }
}

// The vector always has nineteen entries, even if some are still null, and callers check each one
// before using it.
std::vector<wxWindow*> ThaiTones::SoundButtons() const {
    std::vector<wxWindow*> buttons;
    for (wxButton* b : pronounceButtons) buttons.push_back(b);
    for (wxButton* b : toneRulesButtons) buttons.push_back(b);
    for (wxButton* b : sampleWordsButtons) buttons.push_back(b);
    for (wxButton* b : markPronounceButtons) buttons.push_back(b);
    return buttons;
}

// Checks each entry for null because the arrays hold null until CreateControls builds the buttons.
void ThaiTones::DisableSoundButtons() {
    for (wxWindow* b : SoundButtons())
        if (b) b->Disable();
}

void ThaiTones::EnableSoundButtons() {
    for (wxWindow* b : SoundButtons())
        if (b) b->Enable();
}

// Does nothing on a dialog made by the default constructor, which has no player.
void ThaiTones::PlaySound(const wxString& recordingName) {
    if (!player) return;
    // A name that would leave the data folder counts as missing.
    soundFileFound = PronunciationPlayer::FileExists(recordingName);
    // Any sound press empties the rules box before playback starts.
    toneRulesBox->Clear();
    // The player disables the same nineteen buttons, loads and plays, or
    // shows the missing-file message.
    player->PlayPressed(recordingName);
}

// tone must be 0 to 4; a tone with no matching record shows an empty box.
void ThaiTones::ShowRules(int tone) { toneRulesBox->SetValue(toneRulesTexts[tone]); }

// Each tone handler picks its array slot through the enum; for example, Low tone Sample Words
// reads toneSamplesFiles[1].
void ThaiTones::OnPronounceMidtoneClick(wxCommandEvent&) { PlaySound(tonePronounciationFiles[kMid]); }
void ThaiTones::OnMidtoneTonerulesClick(wxCommandEvent&) { ShowRules(kMid); }
void ThaiTones::OnMidtoneSamplewordsClick(wxCommandEvent&) { PlaySound(toneSamplesFiles[kMid]); }
void ThaiTones::OnPronounceLowtoneClick(wxCommandEvent&) { PlaySound(tonePronounciationFiles[kLow]); }
void ThaiTones::OnLowtoneTonerulesClick(wxCommandEvent&) { ShowRules(kLow); }
void ThaiTones::OnLowtoneSamplewordsClick(wxCommandEvent&) { PlaySound(toneSamplesFiles[kLow]); }
void ThaiTones::OnPronounceHightoneClick(wxCommandEvent&) { PlaySound(tonePronounciationFiles[kHigh]); }
void ThaiTones::OnHightoneTonerulesClick(wxCommandEvent&) { ShowRules(kHigh); }
void ThaiTones::OnHightoneSamplewordsClick(wxCommandEvent&) { PlaySound(toneSamplesFiles[kHigh]); }
void ThaiTones::OnPronounceRisingtoneClick(wxCommandEvent&) { PlaySound(tonePronounciationFiles[kRising]); }
void ThaiTones::OnRisingtoneTonerulesClick(wxCommandEvent&) { ShowRules(kRising); }
void ThaiTones::OnRisingtoneSamplewordsClick(wxCommandEvent&) { PlaySound(toneSamplesFiles[kRising]); }
void ThaiTones::OnPronounceFallingtoneClick(wxCommandEvent&) { PlaySound(tonePronounciationFiles[kFalling]); }
void ThaiTones::OnFallingtoneTonerulesClick(wxCommandEvent&) { ShowRules(kFalling); }
void ThaiTones::OnFallingtoneSamplewordsClick(wxCommandEvent&) { PlaySound(toneSamplesFiles[kFalling]); }
// Mark buttons index by column, from 0 for MAIEHK to 3 for MAIJATTAWA, the kMarkNames order.
void ThaiTones::OnThaiTone1Btn6Click(wxCommandEvent&) { PlaySound(markPronounciationFiles[0]); }
void ThaiTones::OnThaiTone2Btn6Click(wxCommandEvent&) { PlaySound(markPronounciationFiles[1]); }
void ThaiTones::OnThaiTone3Btn6Click(wxCommandEvent&) { PlaySound(markPronounciationFiles[2]); }
void ThaiTones::OnThaiTone4Btn6Click(wxCommandEvent&) { PlaySound(markPronounciationFiles[3]); }

// Return calls Destroy; playback is stopped and the lists are freed in the destructor.
void ThaiTones::OnReturnBtn6Click(wxCommandEvent&) { Destroy(); }

// The window's close box takes the same path as Return, through an empty command event, and the
// close is never vetoed.
void ThaiTones::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent empty;
    OnReturnBtn6Click(empty);
}

// The null check covers a dialog built by the default constructor.
void ThaiTones::OnTimerEvent(wxTimerEvent&) {
    // The player stops its timer and gives the nineteen buttons back once
    // the recording is over.
    if (player) player->Poll();
}

// Every name gives an empty bitmap, and the next method gives an empty icon the same way.
wxBitmap ThaiTones::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ThaiTones::GetIconResource(const wxString&) { return wxNullIcon; }

// Tooltips are on for every instance.
bool ThaiTones::ShowToolTips() { return true; }
