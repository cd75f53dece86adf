/*
 * Declares a dialog that lists language-note topics in a combo box and shows the selected topic's
 * text, with a button to return. The file reader that backs the list is owned by the dialog.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include <memory>

#include "content/FileDB.h"
#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxComboBox;
class wxTextCtrl;

// The topics of "languageNotes.lzq": a title list and the chosen topic's text.
class ThaiLanguageNotes : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiLanguageNotes);
    wxDECLARE_EVENT_TABLE();

public:
    // Window ids that the event table binds; 30000 is the id of the dialog itself.
    enum {
        ID_THAILANGUAGENOTES = 30000,
        ID_LANGUAGENOTES_CB3 = 30001,
        ID_LANGUAGENOTES_TEXT3 = 30002,
        ID_RETURN_BTN3 = 30003,
    };

    ThaiLanguageNotes();
    // Takes the same defaults as Create.
    ThaiLanguageNotes(wxWindow* parent, wxWindowID id = ID_THAILANGUAGENOTES,
                      const wxString& caption = _("Language Notes"), const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(400, 300),
                      long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiLanguageNotes() override;

    bool Create(wxWindow* parent, wxWindowID id = ID_THAILANGUAGENOTES, const wxString& caption = _("Language Notes"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnLanguagenotesCb3Selected(wxCommandEvent& event);
    void OnReturnBtn3Click(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    // Non-owning pointers to child windows, null until CreateControls builds them.
    wxComboBox* topics = nullptr;
    wxTextCtrl* topicText = nullptr;
    wxButton* returnBtn = nullptr;
    // The combo box's items point at this reader's elements: it lives as long
    // as the dialog.
    std::unique_ptr<FileDB> fileDB;
};
