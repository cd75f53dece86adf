/*
 * Builds the setup wizard for an exercise run and writes each page's choices into the record exHdr
 * points to as the learner moves between pages. Page 1 recounts the scope, and page 2 stores the
 * skill flags; both act only when leaving forward. Page 3 stores the mode and the pause on every
 * page change. ExercisesWizard creates the three pages through a callback run during
 * CreateSetupWizard, then hands them to ChainSetupPages in the order 1, 2, 3.
 */
#include "chapter/ExercisesWizard.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "widgets/SetupWizard.h"
#include "widgets/WideWindowId.h"

// Each page class is registered so wxWidgets can create it by name through its default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(ExercisesWizard, wxWizard);
wxIMPLEMENT_DYNAMIC_CLASS(ExerciseWizardPage1, wxWizardPageSimple);
wxIMPLEMENT_DYNAMIC_CLASS(ExerciseWizardPage2, wxWizardPageSimple);
wxIMPLEMENT_DYNAMIC_CLASS(ExerciseWizardPage3, wxWizardPageSimple);

// Help reaches no handler here, so pressing it does nothing.
wxBEGIN_EVENT_TABLE(ExercisesWizard, wxWizard)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ExerciseWizardPage1, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, ExerciseWizardPage1::OnExwizardpage1PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ExerciseWizardPage1::OnExwizardpage1PageChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ExerciseWizardPage2, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, ExerciseWizardPage2::OnExwizardpage2PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ExerciseWizardPage2::OnExwizardpage2PageChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(ExerciseWizardPage3, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, ExerciseWizardPage3::OnExwizardpage3PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, ExerciseWizardPage3::OnExwizardpage3PageChanging)
    EVT_RADIOBOX(ID_MODERADIOBOX, ExerciseWizardPage3::OnExerciseModeSelected)
wxEND_EVENT_TABLE()

namespace {
// All three pages share this heading. It is translated at each call, so every page picks up the
// current language.
wxString Heading() { return _("Exercise Options"); }
}  // namespace

ExercisesWizard::ExercisesWizard(wxWindow* parent, int id, const wxPoint& pos) { Create(parent, id, pos); }

// The page pointers are cleared first, and CreateControls, called through the lambda, fills them
// again. Create returns whatever CreateSetupWizard reports.
bool ExercisesWizard::Create(wxWindow* parent, int id, const wxPoint& pos) {
    page1 = nullptr;
    page2 = nullptr;
    page3 = nullptr;
    return CreateSetupWizard(*this, parent, id, _("Exercise Setup Wizard"), GetBitmapResource("wizard.png"), pos,
                             [this] { CreateControls(); });
}

// Each page is passed to FitToPage as it is made, so the wizard grows to hold the largest of the
// three before the pages are chained.
void ExercisesWizard::CreateControls() {
    page1 = new ExerciseWizardPage1(this);
    FitToPage(page1);
    page2 = new ExerciseWizardPage2(this);
    FitToPage(page2);
    page3 = new ExerciseWizardPage3(this);
    FitToPage(page3);
    ChainSetupPages(page1, page2, page3);
}

// The result comes from RunSetupWizard; the header's note says true means the learner pressed
// Finish.
bool ExercisesWizard::Run() { return RunSetupWizard(*this); }

wxBitmap ExercisesWizard::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon ExercisesWizard::GetIconResource(const wxString&) { return wxNullIcon; }
bool ExercisesWizard::ShowToolTips() { return true; }

// Page 1: the scope.

ExerciseWizardPage1::ExerciseWizardPage1(wxWizard* parent) {
    Create(parent);
    // The scope is set after Create, matching the member's default, so a fresh page counts on its
    // first forward pass.
    lastScope = 3;
}

bool ExerciseWizardPage1::Create(wxWizard* parent) {
    scopeRadioBox = nullptr;
    // Page 1's controls are built in CreateControls, which runs through this callback.
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void ExerciseWizardPage1::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 30);
    // The selection index of this box is what the page-changing handler passes to RecountScope.
    scopeRadioBox = AddScopeRadioBox(this, top, ID_SCOPERADIOBOX, _(" Exercises Scope "));
    AddSetupSpacer(top, 5, 40);
    AddSetupText(this, top,
                 _("Exercises are presented to you based on the selections you make in this wizard.\n"
                   "Please note that once you select your options and start the exercises, they\n"
                   "will run continuously until you stop them by clicking on \"Return\" from any of the \n"
                   "exercise presentation panels."));
}

// The event is skipped so the wizard's own page-change handling still runs.
void ExerciseWizardPage1::OnExwizardpage1PageChanged(wxWizardEvent& event) { event.Skip(); }

void ExerciseWizardPage1::OnExwizardpage1PageChanging(wxWizardEvent& event) {
    // GetDirection is false when going Back, so returning to an earlier page leaves the scope and
    // element count as they were.
    if (!event.GetDirection()) return;
    // The current selection, the last counted scope and the two exHdr fields go to RecountScope,
    // which sets the stored scope and numElements.
    RecountScope(scopeRadioBox->GetSelection(), lastScope, exHdr->exerciseScope, exHdr->numElements);
}

wxBitmap ExerciseWizardPage1::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon ExerciseWizardPage1::GetIconResource(const wxString&) { return wxNullIcon; }
bool ExerciseWizardPage1::ShowToolTips() { return true; }

// Page 2: the skills.

ExerciseWizardPage2::ExerciseWizardPage2(wxWizard* parent) { Create(parent); }

bool ExerciseWizardPage2::Create(wxWizard* parent) {
    recognitionCheckBox = nullptr;
    readingCheckBox = nullptr;
    listeningCheckBox = nullptr;
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void ExerciseWizardPage2::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 20);
    // The boxes come back in list order, so index 0 is recognition and index 2 is listening. This
    // is the reverse of the skill numbering in Exercises, where 0 is listening.
    const auto boxes = AddSkillCheckBoxes(this, top, _("Work On What Skills?"),
                                          {{{ID_RECOGNITIONCHECKBOX, _("Recognition And Meaning")},
                                            {ID_READINGCHECKBOX, _("Reading And Speaking")},
                                            {ID_LISTENINGCHECKBOX, _("Listening And Writing")}}});
    recognitionCheckBox = boxes[0];
    readingCheckBox = boxes[1];
    listeningCheckBox = boxes[2];
}

void ExerciseWizardPage2::OnExwizardpage2PageChanged(wxWizardEvent& event) { event.Skip(); }

void ExerciseWizardPage2::OnExwizardpage2PageChanging(wxWizardEvent& event) {
    // The flags are copied only when moving forward, so going Back keeps whatever was stored on
    // the last forward pass.
    if (!event.GetDirection()) return;
    exHdr->exerciseListening = listeningCheckBox->GetValue();
    exHdr->exerciseReading = readingCheckBox->GetValue();
    exHdr->exerciseRecognition = recognitionCheckBox->GetValue();
}

wxBitmap ExerciseWizardPage2::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon ExerciseWizardPage2::GetIconResource(const wxString&) { return wxNullIcon; }
bool ExerciseWizardPage2::ShowToolTips() { return true; }

// Page 3: the advance mode and the pause.

ExerciseWizardPage3::ExerciseWizardPage3(wxWizard* parent) { Create(parent); }

bool ExerciseWizardPage3::Create(wxWizard* parent) {
    modeRadioBox = nullptr;
    pauseRadioBox = nullptr;
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void ExerciseWizardPage3::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 5);

    const wxString modes[] = {_("Manual Advance"), _("Automatic Advance")};
    // Index 0 is Manual and 1 is Automatic; this index is stored as exerciseMode. With one column,
    // the two choices stack vertically.
    modeRadioBox = WithId(new wxRadioBox(this, kCreationId, _(" Mode Of Operation "), wxDefaultPosition, wxDefaultSize,
                                         2, modes, 1, wxRA_SPECIFY_COLS),
                          ID_MODERADIOBOX);
    modeRadioBox->SetSelection(0);
    top->Add(modeRadioBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    AddSetupSpacer(top, 5, 5);
    AddSetupText(this, top,
                 _("Selecting \"Automatic\" mode will pause between the\n"
                   "presentation of each exercise element.  The duration\n"
                   "of the pause can be controlled by selecting a\n"
                   "duration below when automatic is selected above.\n"
                   "When starting out, it is recommended that you\n"
                   "select a \"Long\" pause below."));

    // Index 0 is Long, 1 is Medium and 2 is Brief; this index is stored as exercisePause.
    // wxRA_SPECIFY_ROWS with 1 lays the three choices out in a single row.
    const wxString pauses[] = {_("Long"), _("Medium"), _("Brief")};
    pauseRadioBox = WithId(new wxRadioBox(this, kCreationId, _("Automatic Pause Between Exercise Items"),
                                          wxDefaultPosition, wxDefaultSize, 3, pauses, 1, wxRA_SPECIFY_ROWS),
                           ID_PAUSERADIOBOX);
    pauseRadioBox->SetSelection(0);
    top->Add(pauseRadioBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// The pause counts in both modes, so the box is usable whichever is chosen.
void ExerciseWizardPage3::OnExwizardpage3PageChanged(wxWizardEvent&) { pauseRadioBox->Enable(true); }

// With no direction check, this runs on Back as well as on leaving forward, so exHdr always holds
// the choices from the latest visit to this page.
void ExerciseWizardPage3::OnExwizardpage3PageChanging(wxWizardEvent&) {
    exHdr->exerciseMode = modeRadioBox->GetSelection();
    exHdr->exercisePause = pauseRadioBox->GetSelection();
}

// Either mode enables the pause box; the selection itself is read only when the page changes.
void ExerciseWizardPage3::OnExerciseModeSelected(wxCommandEvent&) { pauseRadioBox->Enable(true); }

wxBitmap ExerciseWizardPage3::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon ExerciseWizardPage3::GetIconResource(const wxString&) { return wxNullIcon; }
bool ExerciseWizardPage3::ShowToolTips() { return true; }
