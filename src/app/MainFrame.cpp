/*
 * The main window's menu bar opens modal reference and About dialogs or the help contents. Its
 * tool bar holds a unit chooser and a chapter chooser, filled from the unit list that is built
 * from the data files. Picking a unit fills the chapter chooser; picking a chapter disables both
 * choosers and opens a modeless chapter work dialog. ProcessEvent restores the choosers once the
 * shared chapterWorkDialogEnabled and chapterWorkDialogClosing flags are both set, and the
 * destructor closes the help viewer and frees the unit list.
 */
#include "app/MainFrame.h"

#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/html/helpctrl.h>
#include <wx/imagbmp.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <vector>

#include "app/About.h"
#include "chapter/ThaiChapterWork.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/UnitList.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"

wxIMPLEMENT_CLASS(MainFrame, wxFrame);

wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU(ID_LANGUAGENOTES_MENUITEM, MainFrame::OnLanguagenotesMenuitemClick)
    EVT_MENU(ID_THAIALPHABET_MENUITEM, MainFrame::OnThaialphabetMenuitemClick)
    EVT_MENU(ID_THAIVOWELS_MENUITEM, MainFrame::OnThaivowelsMenuitemClick)
    EVT_MENU(ID_THAITONES_MENUITEM, MainFrame::OnThaitonesMenuitemClick)
    EVT_MENU(ID_ALPHADRILLS_ID, MainFrame::OnAlphadrillsIdClick)
    EVT_MENU(ID_HELPINTRODUCTION_MENUITEM, MainFrame::OnHelpintroductionMenuitemClick)
    EVT_MENU(ID_HELPABOUT_MENUITEM, MainFrame::OnHelpaboutMenuitemClick)
    EVT_COMBOBOX(ID_UNIT_CB, MainFrame::OnUnitCbSelected)
    EVT_COMBOBOX(ID_CHAPTER_CB, MainFrame::OnChapterCbSelected)
wxEND_EVENT_TABLE()

namespace {
const wxString kCredit = " By the Velmorandix course authors";
// Index 0 of each chooser holds a placeholder with null client data; the selection handlers treat
// any index below 1 as no choice.
const wxString kSelectAUnit = "--- Select A Unit ---";
const wxString kSelectAChapter = "--- Select A Chapter ---";
}  // namespace

MainFrame::MainFrame() = default;

MainFrame::MainFrame(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style) {
    Create(parent, id, caption, pos, size, style);

    // The icon is set only when the file exists and loads as an ICO; otherwise the frame keeps the
    // toolkit's default.
    const wxString iconPath = JoinPath(installPath, "Velmorandix.ico");
    if (wxFileExists(iconPath)) {
        wxIcon icon;
        if (icon.LoadFile(iconPath, wxBITMAP_TYPE_ICO)) SetIcon(icon);
    }

    statusBar->SetStatusText(wxEmptyString, 0);
    statusBar->SetStatusText(wxEmptyString, 1);
    statusBar->SetStatusText(kCredit, 2);

    // Must come before the loop below, which walks the list from firstUL; it reads dataFilesPath,
    // so DerivePaths has to have run first.
    BuildUnitAndChapterList();

    // Filled in one call: one GTK model update instead of one per unit.
    wxArrayString entries;
    entries.Add(kSelectAUnit);
    // Client data runs parallel to entries, null for the placeholder, so index i of the chooser
    // maps to the i-th unit; units 3 and 12 read "Unit 03 -- ..." and "Unit 12 -- ...".
    std::vector<void*> data{nullptr};
    for (unitListEntry* unit = firstUL; unit; unit = unit->next) {
        entries.Add(wxString::Format("Unit %02li -- %s", unit->number, unit->name));
        data.push_back(unit);
    }
    unitCB->Append(entries, data.data());
    unitCB->SetSelection(0);

    // The chapter chooser stays disabled until OnUnitCbSelected sees a real unit.
    currUL = firstUL;
    chapterCB->Disable();
}

MainFrame::~MainFrame() {
    // The help viewer is a window of its own; it must not keep the program
    // running once the main window has gone.
    if (m_helpController) m_helpController->Quit();
    // The choosers' client data point into this list.
    FreeUnitList();
}

bool MainFrame::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style) {
    // ProcessEvent tests these for null, and events can reach it before CreateControls has set
    // them.
    statusBar = nullptr;
    unitCB = nullptr;
    chapterCB = nullptr;
    wxFrame::Create(parent, id, caption, pos, size, style, "frame");
#ifdef __WXGTK__
    // Under a window manager the toolkit would hold back the first window's
    // showing until the manager reports its frame size, realising it meanwhile
    // at 2 by 1 pixels: the menu bar and tool bar are then allocated below
    // their minimum (GTK-CRITICAL) and the centred position is lost. Showing
    // at once keeps both; the manager's frame is then added around the 800 by
    // 600 pixels instead of taken from them.
    m_deferShow = false;
#endif
    CreateControls();
    Centre();
    return true;
}

void MainFrame::CreateControls() {
    menuBar = new wxMenuBar;
    auto* reference = new wxMenu;
    reference->Append(ID_LANGUAGENOTES_MENUITEM, _("Language Notes"));
    reference->Append(ID_THAIALPHABET_MENUITEM, _("Thai Alphabet"));
    reference->Append(ID_THAIVOWELS_MENUITEM, _("Thai Vowels"));
    reference->Append(ID_THAITONES_MENUITEM, _("Thai Tones"));
    reference->Append(ID_ALPHADRILLS_ID, _("Alpha Drills"));
    menuBar->Append(reference, _("Reference"));
    auto* help = new wxMenu;
    help->Append(ID_HELPINTRODUCTION_MENUITEM, _("Introduction"));
    help->Append(ID_HELPABOUT_MENUITEM, _("About"));
    menuBar->Append(help, _("Help"));
    SetMenuBar(menuBar);

    // Three fields: the constructor blanks the first two and puts the credit in the third.
    statusBar = new wxStatusBar(this, ID_STATUSBAR, wxST_SIZEGRIP | wxNO_BORDER);
    statusBar->SetFieldsCount(3);
    SetStatusBar(statusBar);

    wxToolBar* toolBar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL, ID_TOOLBAR);
    // Both choosers are children of the tool bar, 300 pixels wide, added as tool bar controls and
    // laid out by Realize.
    unitCB = new wxComboBox(toolBar, ID_UNIT_CB, wxEmptyString, wxDefaultPosition, wxSize(300, -1), 0, nullptr,
                            wxCB_DROPDOWN);
    toolBar->AddControl(unitCB);
    chapterCB = new wxComboBox(toolBar, ID_CHAPTER_CB, wxEmptyString, wxDefaultPosition, wxSize(300, -1), 0, nullptr,
                               wxCB_DROPDOWN);
    toolBar->AddControl(chapterCB);
    toolBar->Realize();
    // GTK's tool bar lets Tab leave it from any of its items, so Tab would
    // never get from the unit chooser to the chapter chooser: the choosers
    // pass the focus between them themselves.
    unitCB->Bind(wxEVT_KEY_DOWN, &MainFrame::OnChooserKeyDown, this);
    chapterCB->Bind(wxEVT_KEY_DOWN, &MainFrame::OnChooserKeyDown, this);

    // As the frame's only plain child window, the panel fills the client area below the bars.
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    panel->SetBackgroundColour(wxColour(255, 255, 255));
}

void MainFrame::BuildUnitAndChapterList() { BuildUnitList(dataFilesPath); }

// Once both shared flags are true, the first command event to arrive is swallowed, since returning
// true means handled and no handler runs. That event is used to reset the choosers to their
// placeholders and re-enable the unit chooser, and clearing chapterWorkDialogEnabled makes this
// happen only once. The chapter chooser stays disabled until a unit is chosen again.
bool MainFrame::ProcessEvent(wxEvent& event) {
    if (event.IsCommandEvent() && chapterWorkDialogEnabled && chapterWorkDialogClosing) {
        chapterWorkDialogEnabled = false;
        if (chapterCB && chapterCB->GetCount() > 0) chapterCB->SetSelection(0);
        if (unitCB) {
            unitCB->SetSelection(0);
            unitCB->Enable();
        }
        return true;
    }
    return wxFrame::ProcessEvent(event);
}

// Each Reference and Help item opens its dialog through OpenModal with the dialog's own id and a
// title.
void MainFrame::OnLanguagenotesMenuitemClick(wxCommandEvent&) {
    OpenModal<ThaiLanguageNotes>(ThaiLanguageNotes::ID_THAILANGUAGENOTES, _("Language Notes"));
}

void MainFrame::OnThaialphabetMenuitemClick(wxCommandEvent&) {
    OpenModal<ThaiAlphabetConsonants>(ThaiAlphabetConsonants::ID_THAIALPHABETCONSONANTS,
                                      _("Thai Alphabet (Consonants)"));
}

void MainFrame::OnThaivowelsMenuitemClick(wxCommandEvent&) {
    OpenModal<ThaiAlphabetVowels>(ThaiAlphabetVowels::ID_THAIALPHABETVOWELS, _("Thai Alphabet (Vowels)"));
}

void MainFrame::OnThaitonesMenuitemClick(wxCommandEvent&) {
    OpenModal<ThaiTones>(ThaiTones::ID_THAITONES, _("Thai Tones"));
}

void MainFrame::OnAlphadrillsIdClick(wxCommandEvent&) {
    OpenModal<AlphaDrills>(AlphaDrills::ID_ALPHADRILLS, _("Alpha Drills"));
}

// Does nothing when no help controller exists.
void MainFrame::OnHelpintroductionMenuitemClick(wxCommandEvent&) {
    if (m_helpController) m_helpController->DisplayContents();
}

void MainFrame::OnHelpaboutMenuitemClick(wxCommandEvent&) { OpenModal<About>(About::ID_ABOUT, _("About Velmorandix")); }

void MainFrame::OnUnitCbSelected(wxCommandEvent&) {
    const int selected = unitCB->GetSelection();
    // Covers the placeholder at 0 and -1 for no selection.
    if (selected < 1) {
        chapterCB->Disable();
        return;
    }
    // Picking index 2 yields the second unit through the parallel client data built in the
    // constructor; that unit's number becomes currUnitNumber.
    currUL = static_cast<unitListEntry*>(unitCB->GetClientData(static_cast<unsigned>(selected)));
    currUnitNumber = currUL->number;

    wxArrayString entries;
    entries.Add(kSelectAChapter);
    std::vector<void*> data{nullptr};
    for (chapterListEntry* chapter = currUL->firstChapter; chapter; chapter = chapter->next) {
        entries.Add(wxString::Format("Chapter: %02li -- %s", chapter->number, chapter->name));
        data.push_back(chapter);
    }
    // Set replaces any chapters of a previously chosen unit.
    chapterCB->Set(entries, data.data());
    chapterCB->SetSelection(0);
    chapterCB->Enable();
}

// Plain Tab moves from the unit chooser to an enabled chapter chooser, and Shift+Tab moves back;
// any other key or direction falls through to the toolkit.
void MainFrame::OnChooserKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_TAB) {
        const wxObject* from = event.GetEventObject();
        if (event.GetModifiers() == wxMOD_NONE && from == unitCB && chapterCB->IsEnabled()) {
            chapterCB->SetFocus();
            return;
        }
        if (event.GetModifiers() == wxMOD_SHIFT && from == chapterCB && unitCB->IsEnabled()) {
            unitCB->SetFocus();
            return;
        }
    }
    event.Skip();  // every other key, and Tab out of the tool bar, as the toolkit does it
}

void MainFrame::OnChapterCbSelected(wxCommandEvent&) {
    // Ignored while a chapter work dialog is flagged as running.
    if (chapterWorkDialogEnabled) return;
    const int selected = chapterCB->GetSelection();
    if (selected < 1) return;
    auto* chapter = static_cast<chapterListEntry*>(chapterCB->GetClientData(static_cast<unsigned>(selected)));
    if (!chapter) return;

    // Both choosers stay disabled while the dialog is open; ProcessEvent re-enables the unit
    // chooser once the shared flags call for it.
    unitCB->Disable();
    chapterCB->Disable();
    chapterWorkDialogClosing = false;
    currChapterNumber = chapter->number;

    auto* work = new ThaiChapterWork(this, ThaiChapterWork::ID_THAICHAPTERWORK, _("Chapter Work"), wxDefaultPosition,
                                     wxSize(400, 300), kDialogStyle);
    // Show returns at once: the dialog is modeless, so the frame keeps processing events.
    work->Show();
}

// No bitmaps or icons are supplied; tool tips are reported as enabled.
wxBitmap MainFrame::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon MainFrame::GetIconResource(const wxString&) { return wxNullIcon; }
bool MainFrame::ShowToolTips() { return true; }
