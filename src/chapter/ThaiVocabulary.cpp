/*
 * Shows the current chapter's vocabulary one item at a time with its recording. The constructor
 * builds the controls, reads the chapter's items from the scope walker into a doubly linked list
 * held through ownChapter, and shows the first item. It then makes a PronunciationPlayer bound to
 * the Pronounciation button. Previous and Next move currElement along the list, refresh the text
 * boxes and hand the new item's recording to the player. Timer events poll the player. Return and
 * close destroy the window, and the destructor stops the player before it frees the list.
 */
#include "chapter/ThaiVocabulary.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/Globals.h"
#include "content/Scope.h"
#include "widgets/ControlSizes.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiVocabulary, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiVocabulary, DeferredDestroyDialog)
    EVT_BUTTON(ID_PRONOUNCIATIONBTN11, ThaiVocabulary::OnPronounciationBtn11Click)
    EVT_BUTTON(ID_PREVIOUSBTN11, ThaiVocabulary::OnPreviousBtn11Click)
    EVT_BUTTON(ID_NEXTBTN11, ThaiVocabulary::OnNextBtn11Click)
    EVT_BUTTON(ID_RETURNBTN11, ThaiVocabulary::OnReturnBtn11Click)
    EVT_CLOSE(ThaiVocabulary::OnCloseEvent)
    EVT_TIMER(ID_TIMER11, ThaiVocabulary::OnTimerEvent)
wxEND_EVENT_TABLE()

namespace {
// Used both as the missing-file message and as its caption.
const wxString kMissingRecording = "Pronounciation File Not Found";

// Saves each item's next pointer before deleting the item, then nulls all three header pointers.
// The header can then be deleted or filled again.
void FreeItems(chapterHdr* hdr) {
    vocabularyElement* item = hdr->firstElement;
    while (item) {
        vocabularyElement* next = item->next;
        delete item;
        item = next;
    }
    hdr->firstElement = hdr->lastElement = hdr->newElement = nullptr;
}

}  // namespace

ThaiVocabulary::ThaiVocabulary() = default;

ThaiVocabulary::ThaiVocabulary(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // Set after layout: the heading keeps the placeholder's width.
    headingText->SetLabel(
        wxString::Format("Unit %02li -- Chapter %02li  Vocabulary", currUnitNumber, currChapterNumber));
    // The list has to exist before currElement is taken from its head.
    LoadChapterInfo();
    // Null when the chapter has no items or no header. ShowElement then shows empty boxes with
    // both walk buttons disabled.
    currElement = currChapter ? currChapter->firstElement : nullptr;
    ShowElement();
    soundFileLoaded = false;
    pollInterval = 250;

    PlayerOptions options;
    options.mediaId = ID_PRONOUNCIATIONBTN11;
    options.timerId = ID_TIMER11;
    // An empty file name when there is no item.
    options.initialFile = currElement ? currElement->pronounciationFile : wxString();
    options.preparation = Preparation::LoadResult;
    // Built after CreateControls, because the player is handed the Pronounciation button pointer.
    options.buttons = {pronounciationButton};
    options.messageText = kMissingRecording;
    options.messageCaption = kMissingRecording;
    options.stopOnItemChange = true;
    options.pollInterval = pollInterval;
    // The player is created last, so every option above, the interval included, is in place when
    // it starts.
    player = std::make_unique<PronunciationPlayer>(this, options);
    // A chapter without items loads nothing: Pronounciation reports the file missing.
    if (currElement) PrepareRecording();
}

ThaiVocabulary::~ThaiVocabulary() {
    player.reset();  // ends any playback before the items go
    // Only a list this dialog built is freed. A currChapter that it did not make is left alone.
    if (ownChapter) DeleteChapterInfo();
}

bool ThaiVocabulary::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style) {
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiVocabulary::CreateControls() {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    const int upright = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    headingText = new wxStaticText(this, wxID_STATIC, _("Unix xx -- Chapter yy   Vocabulary"));
    headingText->SetForegroundColour(wxColour(0, 0, 255));
    headingText->SetFont(ThaiFont(8));
    top->Add(headingText, 0, across, 5);

    auto* spacing =
        new wxStaticText(this, wxID_STATIC,
                         _("Please note that Thai words are written next to each other without a space between them."));
    spacing->SetForegroundColour(wxColour(64, 0, 128));
    top->Add(spacing, 0, across, 5);

    // The Thai box is read-only and centred, 600 wide by 70 high, with a 28-point Thai font. The
    // phonics box below keeps the default height.
    thaiText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 70),
                                     wxTE_READONLY | wxTE_CENTRE),
                      ID_THAITEXT11);
    thaiText->SetFont(ThaiFont(28));
    top->Add(thaiText, 0, across, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Thai Phrase Or Sentence")), 0, across, 5);

    phonicsText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, -1),
                                        wxTE_READONLY | wxTE_CENTRE),
                         ID_PHONICSTEXT11);
    top->Add(phonicsText, 0, across, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("English Phonics")), 0, across, 5);

    top->Add(5, 5, 0, across, 5);

    pronounciationButton =
        WithId(new OwnColours<wxButton>(this, kCreationId, _("Pronounciation"), wxDefaultPosition, wxSize(600, -1)),
               ID_PRONOUNCIATIONBTN11);
    pronounciationButton->SetForegroundColour(wxColour(0, 255, 255));
    pronounciationButton->SetBackgroundColour(wxColour(128, 128, 192));
    top->Add(pronounciationButton, 0, across, 5);

    top->Add(5, 5, 0, across, 5);

    definitionText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 40), wxTE_MULTILINE),
               ID_DEFINITIONTEXT11);
    top->Add(definitionText, 0, across, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("English Equivlent")), 0, across, 5);

    notesText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(600, 40), wxTE_MULTILINE),
               ID_NOTESTEXT11);
    // Applied to both multi-line boxes before they are added, as the definition box already is in
    // the sizer.
    KeepRoomForScrollBar(definitionText);
    KeepRoomForScrollBar(notesText);
    top->Add(notesText, 0, across, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Thai Word or Phrase Notes")), 0, across, 5);

    top->Add(5, 5, 0, across, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, across, 5);
    previousButton = WithId(new wxButton(this, kCreationId, _("Previous")), ID_PREVIOUSBTN11);
    buttons->Add(previousButton, 0, upright, 5);
    nextButton = WithId(new wxButton(this, kCreationId, _("Next")), ID_NEXTBTN11);
    buttons->Add(nextButton, 0, upright, 5);
    // A 350-wide spacer pushes Return away from Previous and Next.
    buttons->Add(350, 5, 0, upright, 5);
    returnButton = WithId(new wxButton(this, kCreationId, _("Return")), ID_RETURNBTN11);
    returnButton->SetDefault();
    buttons->Add(returnButton, 0, upright, 5);
}

void ThaiVocabulary::LoadChapterInfo() {
    if (ownChapter) DeleteChapterInfo();  // read again: the old list goes first
    ownChapter = new chapterHdr;
    // Two digits with a leading zero: chapter 7 becomes "07".
    ownChapter->chapterNumberText = wxString::Format("%02ld", currChapterNumber);
    currChapter = ownChapter;

    // The current chapter's items as the scope walker hands them out, so the
    // vocabulary, the item count and the pools always see the same items.
    WalkScopeItems(0, [this](const ScopeItem& found) {
        auto* item = new vocabularyElement;
        item->thaiString = found.Value("THAI_STRING");
        item->englishPhonics = found.Value("ENGLISH_PHONICS");
        item->englishDefinition = found.Value("ENGLISH_DEFINITION");
        item->englishNotes = found.Value("ENGLISH_NOTES");
        item->pronounciationFile = found.Value("PRONOUNCIATION_FILE");
        // Appends at the tail. For the first item lastElement is null, so the item's prev stays
        // null and it becomes firstElement as well.
        item->prev = ownChapter->lastElement;
        if (ownChapter->lastElement)
            ownChapter->lastElement->next = item;
        else
            ownChapter->firstElement = item;
        ownChapter->lastElement = item;
        ownChapter->newElement = item;
    });
}

void ThaiVocabulary::DeleteChapterInfo() {
    // A call with no list does nothing, so repeated calls are harmless.
    if (!ownChapter) return;
    FreeItems(ownChapter);
    // currChapter is cleared only if it points at the list being freed, so it never dangles.
    if (currChapter == ownChapter) currChapter = nullptr;
    delete ownChapter;
    ownChapter = nullptr;
    currElement = nullptr;
}

void ThaiVocabulary::ShowElement() {
    // A default-constructed element gives empty strings and null links, so a missing item blanks
    // the boxes instead of dereferencing null.
    const vocabularyElement empty;
    const vocabularyElement& item = currElement ? *currElement : empty;
    thaiText->SetValue(item.thaiString);
    phonicsText->SetValue(item.englishPhonics);
    definitionText->SetValue(item.englishDefinition);
    notesText->SetValue(item.englishNotes);
    // The first item disables Previous and the last disables Next. A single item disables both.
    nextButton->Enable(item.next != nullptr);
    previousButton->Enable(item.prev != nullptr);
}

void ThaiVocabulary::PrepareRecording() {
    // soundFileLoaded copies the player's ready flag after each change of item.
    player->ShowItem(currElement ? currElement->pronounciationFile : wxString());
    soundFileLoaded = player->IsReady();
}

void ThaiVocabulary::OnPronounciationBtn11Click(wxCommandEvent&) {
    // Does nothing if the player has not been made.
    if (player) player->PlayPressed();
}

void ThaiVocabulary::OnPreviousBtn11Click(wxCommandEvent&) {
    if (!currElement || !currElement->prev) return;  // the walk never wraps
    currElement = currElement->prev;
    ShowElement();
    PrepareRecording();
}

void ThaiVocabulary::OnNextBtn11Click(wxCommandEvent&) {
    // At the tail Next does nothing, just as Previous does nothing at the head.
    if (!currElement || !currElement->next) return;
    currElement = currElement->next;
    ShowElement();
    PrepareRecording();
}

// Destroy leads to the destructor, which stops the player and frees the list.
void ThaiVocabulary::OnReturnBtn11Click(wxCommandEvent&) { Destroy(); }

void ThaiVocabulary::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturnBtn11Click(event);
}

void ThaiVocabulary::OnTimerEvent(wxTimerEvent&) {
    // Each tick of the poll timer lets the player check on its playback.
    if (player) player->Poll();
}

wxBitmap ThaiVocabulary::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon ThaiVocabulary::GetIconResource(const wxString&) { return wxNullIcon; }
bool ThaiVocabulary::ShowToolTips() { return true; }
