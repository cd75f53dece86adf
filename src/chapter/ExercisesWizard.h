#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/wizard.h>

class wxCheckBox;
class wxRadioBox;
class ExerciseWizardPage1;
class ExerciseWizardPage2;
class ExerciseWizardPage3;

// The three pages on which the learner sets up an exercise run; every choice
// goes into the record that exHdr points to while the wizard runs.
class ExercisesWizard : public wxWizard {
    wxDECLARE_DYNAMIC_CLASS(ExercisesWizard);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_EXERCISESWIZARD = 250000 };

    ExercisesWizard() = default;
    ExercisesWizard(wxWindow* parent, int id = ID_EXERCISESWIZARD, const wxPoint& pos = wxDefaultPosition);
    ~ExercisesWizard() override = default;

    bool Create(wxWindow* parent, int id = ID_EXERCISESWIZARD, const wxPoint& pos = wxDefaultPosition);
    void CreateControls();

    // True when the learner ends the wizard with Finish.
    bool Run();

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    ExerciseWizardPage1* page1 = nullptr;
    ExerciseWizardPage2* page2 = nullptr;
    ExerciseWizardPage3* page3 = nullptr;
};

// The scope of the run, counted when the page is left forward.
class ExerciseWizardPage1 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(ExerciseWizardPage1);
    wxDECLARE_EVENT_TABLE();

public:
    enum { ID_SCOPERADIOBOX = 250002 };

    ExerciseWizardPage1() = default;
    explicit ExerciseWizardPage1(wxWizard* parent);
    ~ExerciseWizardPage1() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnExwizardpage1PageChanged(wxWizardEvent& event);
    void OnExwizardpage1PageChanging(wxWizardEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxRadioBox* scopeRadioBox = nullptr;
    int lastScope = 3;  // the scope counted last; 3 is no scope, so the first pass counts
};

// The skills exercised, stored when the page is left forward.
class ExerciseWizardPage2 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(ExerciseWizardPage2);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_LISTENINGCHECKBOX = 250004,
        ID_READINGCHECKBOX = 250005,
        ID_RECOGNITIONCHECKBOX = 250006,
    };

    ExerciseWizardPage2() = default;
    explicit ExerciseWizardPage2(wxWizard* parent);
    ~ExerciseWizardPage2() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnExwizardpage2PageChanged(wxWizardEvent& event);
    void OnExwizardpage2PageChanging(wxWizardEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxCheckBox* recognitionCheckBox = nullptr;
    wxCheckBox* readingCheckBox = nullptr;
    wxCheckBox* listeningCheckBox = nullptr;
};

// The advance mode and the pause, stored whenever the page is left.
class ExerciseWizardPage3 : public wxWizardPageSimple {
    wxDECLARE_DYNAMIC_CLASS(ExerciseWizardPage3);
    wxDECLARE_EVENT_TABLE();

public:
    enum {
        ID_MODERADIOBOX = 250008,
        ID_PAUSERADIOBOX = 250009,
    };

    ExerciseWizardPage3() = default;
    explicit ExerciseWizardPage3(wxWizard* parent);
    ~ExerciseWizardPage3() override = default;

    bool Create(wxWizard* parent);
    void CreateControls();

    void OnExwizardpage3PageChanged(wxWizardEvent& event);
    void OnExwizardpage3PageChanging(wxWizardEvent& event);
    void OnExerciseModeSelected(wxCommandEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxRadioBox* modeRadioBox = nullptr;
    wxRadioBox* pauseRadioBox = nullptr;
};
