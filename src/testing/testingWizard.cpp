/*
 * Builds the three-page setup wizard for a self-test and writes each page's choices into the
 * header record that stHdr points to. The wizard makes the pages, fits itself to each and chains
 * them. Page 1 passes the chosen scope, with the header's scope and item count, to RecountScope.
 * Page 2 stores the three skill flags. Page 3 shows the header's item count on entry, offers a
 * question count bounded by it, and stores the choice on leaving. Pages 1 and 2 store only when
 * left forward, so page 3 reads what the forward path last stored.
 */
#include "testing/testingWizard.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "content/Globals.h"
#include "testing/core/TestRecords.h"
#include "widgets/SetupWizard.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(testingWizard, wxWizard);
wxIMPLEMENT_DYNAMIC_CLASS(WizardPage1, wxWizardPageSimple);
wxIMPLEMENT_DYNAMIC_CLASS(WizardPage2, wxWizardPageSimple);
wxIMPLEMENT_DYNAMIC_CLASS(WizardPage3, wxWizardPageSimple);

// Help reaches no handler here, so pressing it does nothing.
wxBEGIN_EVENT_TABLE(testingWizard, wxWizard)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(WizardPage1, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardPage1::OnWizardpage1PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardPage1::OnWizardpage1PageChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(WizardPage2, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardPage2::OnWizardpage2PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardPage2::OnWizardpage2PageChanging)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(WizardPage3, wxWizardPageSimple)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, WizardPage3::OnWizardpage3PageChanged)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, WizardPage3::OnWizardpage3PageChanging)
wxEND_EVENT_TABLE()

namespace {
// The heading every page shows at its top, looked up through the translation catalogue on each
// call.
wxString Heading() { return _("Testing Options"); }

// Sixty pixels hold no number beside the toolkit's spin buttons: a box widens
// to show the longest value it offers whole.
void WidenToShow(wxControl* control, const wxString& longest) {
    // GetSizeFromTextSize adds the room the control needs around its text, so the width fits
    // `longest` in the control's own font; the result never drops below sixty pixels, the width
    // the boxes are created with.
    const int width = control->GetSizeFromTextSize(control->GetTextExtent(longest).x).x;
    control->SetMinSize(wxSize(std::max(60, width), -1));
}
}  // namespace

testingWizard::testingWizard(wxWindow* parent, int id, const wxPoint& pos) { Create(parent, id, pos); }

bool testingWizard::Create(wxWindow* parent, int id, const wxPoint& pos) {
    // Cleared here because CreateControls, run through the callback handed to CreateSetupWizard,
    // is what sets them.
    page1 = nullptr;
    page2 = nullptr;
    page3 = nullptr;
    return CreateSetupWizard(*this, parent, id, _("Testing Setup Wizard"), GetBitmapResource("wizard.png"), pos,
                             [this] { CreateControls(); });
}

void testingWizard::CreateControls() {
    // Each page is fitted as it is made, so the wizard ends up large enough for the biggest of the
    // three; the pages are then chained in the order 1, 2, 3.
    page1 = new WizardPage1(this);
    FitToPage(page1);
    page2 = new WizardPage2(this);
    FitToPage(page2);
    page3 = new WizardPage3(this);
    FitToPage(page3);
    ChainSetupPages(page1, page2, page3);
}

bool testingWizard::Run() { return RunSetupWizard(*this); }

wxBitmap testingWizard::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon testingWizard::GetIconResource(const wxString&) { return wxNullIcon; }
bool testingWizard::ShowToolTips() { return true; }

// Page 1: the scope.

WizardPage1::WizardPage1(wxWizard* parent) {
    Create(parent);
    // Reset after Create, so whatever the radio box starts on, the first forward leave differs
    // from lastScope.
    lastScope = 3;
}

bool WizardPage1::Create(wxWizard* parent) {
    scopeRadioBox = nullptr;
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void WizardPage1::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 30);
    scopeRadioBox = AddScopeRadioBox(this, top, ID_SCOPERADIOBOX, _("Scope Of Testing"));
}

void WizardPage1::OnWizardpage1PageChanged(wxWizardEvent& event) { event.Skip(); }

void WizardPage1::OnWizardpage1PageChanging(wxWizardEvent& event) {
    // GetDirection is false on Back: leaving backward does not recount and leaves the header and
    // lastScope as they were.
    if (!event.GetDirection()) return;
    // The count this leaves in the header is what page 3 reads to show the count and bound the
    // question range.
    RecountScope(scopeRadioBox->GetSelection(), lastScope, stHdr->testScope, stHdr->numElements);
}

wxBitmap WizardPage1::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon WizardPage1::GetIconResource(const wxString&) { return wxNullIcon; }
bool WizardPage1::ShowToolTips() { return true; }

// Page 2: the skills.

WizardPage2::WizardPage2(wxWizard* parent) { Create(parent); }

bool WizardPage2::Create(wxWizard* parent) {
    readingCheckBox = nullptr;
    hearingCheckBox = nullptr;
    writingCheckBox = nullptr;
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void WizardPage2::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 20);
    const auto boxes = AddSkillCheckBoxes(this, top, _("Test What Skills"),
                                          {{{ID_READINGCHECKBOX, _("Reading Skills")},
                                            {ID_HEARINGCHECKBOX, _("Hearing Skills")},
                                            {ID_WRITINGCHECKBOX, _("Writing Skills")}}});
    readingCheckBox = boxes[0];
    hearingCheckBox = boxes[1];
    writingCheckBox = boxes[2];
}

void WizardPage2::OnWizardpage2PageChanged(wxWizardEvent& event) { event.Skip(); }

void WizardPage2::OnWizardpage2PageChanging(wxWizardEvent& event) {
    // Only Next stores: after Back the header keeps the flags from the last forward leave, even if
    // the boxes were changed meanwhile.
    if (!event.GetDirection()) return;
    stHdr->testReading = readingCheckBox->GetValue();
    stHdr->testHearing = hearingCheckBox->GetValue();
    stHdr->testWriting = writingCheckBox->GetValue();
}

wxBitmap WizardPage2::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon WizardPage2::GetIconResource(const wxString&) { return wxNullIcon; }
bool WizardPage2::ShowToolTips() { return true; }

// Page 3: the count and the number of questions.

WizardPage3::WizardPage3(wxWizard* parent) { Create(parent); }

bool WizardPage3::Create(wxWizard* parent) {
    elementCountText = nullptr;
    questionCountSpin = nullptr;
    return CreateSetupPage(*this, parent, GetBitmapResource("wizard.png"), [this] { CreateControls(); });
}

void WizardPage3::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddSetupHeading(this, top, Heading());
    AddSetupSpacer(top, 5, 5);

    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(countRow, 0, wxALL, 5);
    // The id lies past the toolkit's id limit, so the box is created under kCreationId and WithId
    // gives it ID_ELEMENTCOUNTTEXT afterwards; the spin box below is made the same way.
    elementCountText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(60, -1),
                                             wxTE_READONLY | wxTE_CENTRE),
                              ID_ELEMENTCOUNTTEXT);
    countRow->Add(elementCountText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    countRow->Add(new wxStaticText(this, wxID_STATIC,
                                   _("Based on the previous options you selected, this value\n"
                                     "represents the number of elements that can be included\n"
                                     "in your testing questions.")),
                  0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddSetupSpacer(top, 5, 5);
    AddSetupText(this, top,
                 _("Please select how many questions you wish to have for this test.\n"
                   "The questions will be selected from the total number displayed\n"
                   "above, and the order of those questions will be presented at\n"
                   "random."));
    AddSetupSpacer(top, 5, 5);

    auto* questionRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(questionRow, 0, wxALL, 5);
    // Range 0 to 100 only until the page is first shown, when the handler below sets it from the
    // item count; the widening here covers that first maximum.
    questionCountSpin =
        WithId(new wxSpinCtrl(this, kCreationId, _("0"), wxDefaultPosition, wxSize(60, -1), wxSP_ARROW_KEYS, 0, 100, 0),
               ID_QUESTIONCOUNTSPIN);
    WidenToShow(questionCountSpin, wxString::Format("%d", questionCountSpin->GetMax()));
    questionRow->Add(questionCountSpin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    questionRow->Add(new wxStaticText(this, wxID_STATIC, _("How many questions do you want?")), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Shown again after Back, the page offers the range anew: a number chosen
// earlier is not kept.
void WizardPage3::OnWizardpage3PageChanged(wxWizardEvent&) {
    // The item count from the header, as left by page 1's last forward leave.
    const int n = stHdr->numElements;
    elementCountText->ChangeValue(wxString::Format("%d", n));
    // With no items in scope the range collapses to 0 and no question can be chosen.
    if (n <= 0) {
        questionCountSpin->SetRange(0, 0);
        questionCountSpin->SetValue(0);
    } else if (n <= 10) {
        questionCountSpin->SetRange(1, n);
        questionCountSpin->SetValue(n);
    } else {
        questionCountSpin->SetRange(10, n);
        questionCountSpin->SetValue(10);
    }
    // Both boxes just changed their longest text, so each is widened again and the page laid out;
    // n = 1500, for example, needs four digits in each.
    WidenToShow(elementCountText, elementCountText->GetValue());
    WidenToShow(questionCountSpin, wxString::Format("%d", questionCountSpin->GetMax()));
    Layout();
}

// Unlike pages 1 and 2 this runs on Back as well as Next, so the header always holds the question
// count shown last.
void WizardPage3::OnWizardpage3PageChanging(wxWizardEvent&) { stHdr->numQuestions = questionCountSpin->GetValue(); }

wxBitmap WizardPage3::GetBitmapResource(const wxString& name) { return SetupWizardBitmap(name); }
wxIcon WizardPage3::GetIconResource(const wxString&) { return wxNullIcon; }
bool WizardPage3::ShowToolTips() { return true; }
