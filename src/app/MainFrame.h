/*
 * Declares the program's main frame, built in two steps (the default constructor then Create) or
 * by the full constructor. Fixed ids name its menu items, toolbar, status bar, panel and the two
 * combo boxes, and a handler is declared for each command and each combo selection. Dialogs the
 * frame opens share kDialogStyle, and OpenModal builds one at 400 by 300 and blocks on it.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/icon.h>

class wxComboBox;
class wxMenuBar;
class wxStatusBar;

// The program's only frame: the Reference and Help menus, the unit and
// chapter choosers, and the main window's side of the chapter-window handshake.
class MainFrame : public wxFrame {
    wxDECLARE_CLASS(MainFrame);
    wxDECLARE_EVENT_TABLE();

public:
    // Ids start at 10000, above the toolkit's predefined id range, so these commands cannot clash
    // with stock ids.
    enum {
        ID_MAINFRAME = 10000,
        ID_TOOLBAR = 10001,
        ID_UNIT_CB = 10002,
        ID_STATUSBAR = 10003,
        ID_LANGUAGENOTES_MENUITEM = 10005,
        ID_THAIALPHABET_MENUITEM = 10006,
        ID_THAIVOWELS_MENUITEM = 10007,
        ID_THAITONES_MENUITEM = 10008,
        ID_CHAPTER_CB = 10009,
        ID_HELPINTRODUCTION_MENUITEM = 10010,
        ID_HELPABOUT_MENUITEM = 10011,
        ID_PANEL = 10013,
        ID_ALPHADRILLS_ID = 10015,
    };

    // The dialog style of every window the main window opens.
    static constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

    MainFrame();
    // The default style has no resize border, unlike kDialogStyle, so the learner cannot drag the
    // frame to another size; the default size is 800 by 600.
    MainFrame(wxWindow* parent, wxWindowID id = ID_MAINFRAME, const wxString& caption = _("Velmorandix"),
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(800, 600),
              long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~MainFrame() override;

    // Takes the same defaults as the constructor, for a frame made with the default constructor.
    bool Create(wxWindow* parent, wxWindowID id = ID_MAINFRAME, const wxString& caption = _("Velmorandix"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(800, 600),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void BuildUnitAndChapterList();

    bool ProcessEvent(wxEvent& event) override;

    void OnLanguagenotesMenuitemClick(wxCommandEvent& event);
    void OnThaialphabetMenuitemClick(wxCommandEvent& event);
    void OnThaivowelsMenuitemClick(wxCommandEvent& event);
    void OnThaitonesMenuitemClick(wxCommandEvent& event);
    void OnAlphadrillsIdClick(wxCommandEvent& event);
    void OnHelpintroductionMenuitemClick(wxCommandEvent& event);
    void OnHelpaboutMenuitemClick(wxCommandEvent& event);
    void OnUnitCbSelected(wxCommandEvent& event);
    void OnChapterCbSelected(wxCommandEvent& event);
    void OnChooserKeyDown(wxKeyEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // Both getters return the stored pointers as they are, so they give null until something sets
    // the combo boxes.
    wxComboBox* GetUnitChooser() const { return unitCB; }
    wxComboBox* GetChapterChooser() const { return chapterCB; }

private:
    // Opens one of the self-destroying dialogs modally; the dialog deletes
    // itself on Return or close, so the pointer is not kept.
    template <class Dialog>
    void OpenModal(wxWindowID id, const wxString& title) {
        auto* dialog = new Dialog(this, id, title, wxDefaultPosition, wxSize(400, 300), kDialogStyle);
        // ShowModal blocks until the dialog ends its modal loop, and only then does the caller go
        // on.
        dialog->ShowModal();
    }

    // All four pointers start null.
    wxStatusBar* statusBar = nullptr;
    wxComboBox* unitCB = nullptr;
    wxComboBox* chapterCB = nullptr;
    wxMenuBar* menuBar = nullptr;
};
