#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/wizard.h>

class wxCheckBox;
class wxRadioBox;
class wxSpinCtrl;
class wxTextCtrl;
class WizardPage1;
class WizardPage2;
class WizardPage3;

// The three pages on which the learner sets up a self-test; every choice
// goes into the record that stHdr points to while the wizard runs.
class testingWizard : public wxWizard {
    wxDECLARE_DYNAMIC_CLASS(testingWizard);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_TESTINGWIZARD = 300000 };

    testingWizard() = default;
    testingWizard(wxWindow* parent, int id = ID_TESTINGWIZARD, const wxPoint& pos = wxDefaultPosition);
    ~testingWizard() override = default;

    bool Create(wxWindow* parent, int id = ID_TESTINGWIZARD, const wxPoint& pos = wxDefaultPosition);
    void CreateControls();

    // True when the learner ends the wizard with Finish.
    bool Run();

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    WizardPage1* page1 = nullptr;
    WizardPage2* page2 = nullptr;
    WizardPage3* page3 = nullptr;
};

// The scope of the test, counted when the page is left forward.
class WizardPage1 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(WizardPage1);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_SCOPERADIOBOX = 300003 };

    WizardPage1() = default;
    explicit WizardPage1(wxWizard* parent);
    ~WizardPage1() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnWizardpage1PageChanged(wxWizardEvent& event);
    void OnWizardpage1PageChanging(wxWizardEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxRadioBox* scopeRadioBox = nullptr;
    int lastScope = 3;  // the scope counted last; 3 is no scope, so the first pass counts
};

// The skills tested, stored when the page is left forward.
class WizardPage2 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(WizardPage2);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_READINGCHECKBOX = 300001,
        ID_HEARINGCHECKBOX = 300011,
        ID_WRITINGCHECKBOX = 300012,
    };

    WizardPage2() = default;
    explicit WizardPage2(wxWizard* parent);
    ~WizardPage2() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnWizardpage2PageChanged(wxWizardEvent& event);
    void OnWizardpage2PageChanging(wxWizardEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxCheckBox* readingCheckBox = nullptr;
    wxCheckBox* hearingCheckBox = nullptr;
    wxCheckBox* writingCheckBox = nullptr;
};

// The number of items in the scope and the number of questions, stored
// whenever the page is left.
class WizardPage3 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(WizardPage3);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_ELEMENTCOUNTTEXT = 300009,
        ID_QUESTIONCOUNTSPIN = 300010,
    };

    WizardPage3() = default;
    explicit WizardPage3(wxWizard* parent);
    ~WizardPage3() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnWizardpage3PageChanged(wxWizardEvent& event);
    void OnWizardpage3PageChanging(wxWizardEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxTextCtrl* elementCountText = nullptr;
    wxSpinCtrl* questionCountSpin = nullptr;
};
