#pragma once

// What the exercise and the testing set-up wizards share: how the wizard and
// its pages are made and run, their picture, the parts of the first two pages
// that are alike, and the scope page's recount rule. Each wizard keeps its
// own classes, ids and texts.
#include <wx/bitmap.h>
#include <wx/string.h>

#include <array>
#include <functional>
#include <utility>

class wxCheckBox;
class wxRadioBox;
class wxSizer;
class wxWindow;
class wxWizard;
class wxWizardPage;
class wxWizardPageSimple;

// The picture of both wizards and every page: "wizard.png" from the data
// folder for exactly that name, the null bitmap for any other.
wxBitmap SetupWizardBitmap(const wxString& name);

// Creates the wizard with the Help button, its title and picture, the
// caption, resizable border, system menu and close box, then its pages.
bool CreateSetupWizard(wxWizard& wizard, wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmap& bitmap,
                       const wxPoint& pos, const std::function<void()>& createControls);

// Chains the three pages in order, each pair only when both exist.
void ChainSetupPages(wxWizardPageSimple* page1, wxWizardPageSimple* page2, wxWizardPageSimple* page3);

// The wizard's first page child, or null for a wizard without pages.
wxWizardPage* FirstSetupPage(wxWizard& wizard);

// Runs the wizard modally from its first page child; true for Finish, false
// for Cancel, the close box or a wizard without pages.
bool RunSetupWizard(wxWizard& wizard);

// Creates a page unchained with its picture, builds its controls and fits it.
bool CreateSetupPage(wxWizardPageSimple& page, wxWizard* parent, const wxBitmap& bitmap,
                     const std::function<void()>& createControls);

// The blue heading that opens every page.
void AddSetupHeading(wxWindow* page, wxSizer* sizer, const wxString& text);

// An explanatory text, placed like the heading in the default font.
void AddSetupText(wxWindow* page, wxSizer* sizer, const wxString& text);

// A spacer of this size, centred horizontally with a border of 5.
void AddSetupSpacer(wxSizer* sizer, int width, int height);

// The scope radio box of page 1: the three scopes in one column, the first
// selected; the index of a choice is its scope value.
wxRadioBox* AddScopeRadioBox(wxWindow* page, wxSizer* sizer, wxWindowID id, const wxString& label);

// The skill check boxes of page 2, from the top, in a static box.
using SkillCheck = std::pair<wxWindowID, wxString>;
std::array<wxCheckBox*, 3> AddSkillCheckBoxes(wxWindow* page, wxSizer* sizer, const wxString& boxLabel,
                                              const std::array<SkillCheck, 3>& checks);

// Page 1 left forward with `selection`: counts the scope of the current
// selection and stores it with its count, unless `lastScope` says that scope
// was counted last. Returns whether it counted.
bool RecountScope(int selection, int& lastScope, int& scope, int& numElements);
