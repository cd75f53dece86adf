/*
 * Shows the topics of the language notes file in a chooser and the text of the chosen topic in a
 * read-only box. The constructor reads the file into the dialog's own FileDB and adds one chooser
 * item per element. Each item takes the element's name as its title and a pointer to the element
 * as its client data. Choosing an item copies that element's value into the text box. Because the
 * items point into fileDB, the dialog keeps it until its destructor.
 */
#include "reference/ThaiLanguageNotes.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "content/Globals.h"
#include "content/Paths.h"
#include "widgets/ControlSizes.h"
#include "widgets/DialogCreation.h"
#include "widgets/Fonts.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiLanguageNotes, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiLanguageNotes, DeferredDestroyDialog)
    EVT_COMBOBOX(ID_LANGUAGENOTES_CB3, ThaiLanguageNotes::OnLanguagenotesCb3Selected)
    EVT_BUTTON(ID_RETURN_BTN3, ThaiLanguageNotes::OnReturnBtn3Click)
    EVT_CLOSE(ThaiLanguageNotes::OnCloseEvent)
wxEND_EVENT_TABLE()

ThaiLanguageNotes::ThaiLanguageNotes() = default;

ThaiLanguageNotes::ThaiLanguageNotes(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
    : fileDB(std::make_unique<FileDB>()) {
    Create(parent, id, caption, pos, size, style);
    fileDB->SetFileName(JoinPath(dataFilesPath, "languageNotes.lzq"));
    fileDB->ReadFile();
    wxString name, value;
    // Each pointer comes from the element the loop has just read, so every item holds its own
    // element.
    for (bool more = fileDB->GetFirstElement(name, value); more; more = fileDB->GetNextElement(name, value))
        topics->Append(name, static_cast<void*>(fileDB->GetCurrentElementPtr()));
    // An empty file leaves the chooser empty and the text box blank; otherwise the first topic is
    // selected and shown.
    if (topics->GetCount() > 0) {
        topics->SetSelection(0);
        if (auto* element = static_cast<fileDBElement*>(topics->GetClientData(0))) topicText->SetValue(element->value);
    }
    // The chooser's 300 pixels cut the longer titles under GTK.
    OnFirstShow(this, [this] {
        // The titles are copied into a vector, the type GrowToShow takes, and the dialog is
        // refitted only when that call returns true.
        const wxArrayString titles = topics->GetStrings();
        if (GrowToShow(topics, std::vector<wxString>(titles.begin(), titles.end()))) RefitDialog(*this);
    });
}

ThaiLanguageNotes::~ThaiLanguageNotes() { fileDB.reset(); }

bool ThaiLanguageNotes::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style) {
    // The control pointers stay null until CreateControls assigns them.
    topics = nullptr;
    topicText = nullptr;
    returnBtn = nullptr;
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiLanguageNotes::CreateControls() {
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // An editable drop-down; its ID routes selections to OnLanguagenotesCb3Selected.
    topics = new wxComboBox(this, ID_LANGUAGENOTES_CB3, wxEmptyString, wxDefaultPosition, wxSize(300, -1), 0, nullptr,
                            wxCB_DROPDOWN);
    topics->SetFont(ThaiFont(10, wxFONTWEIGHT_BOLD));
    top->Add(topics, 0, across, 5);

    topicText = new wxTextCtrl(this, ID_LANGUAGENOTES_TEXT3, wxEmptyString, wxDefaultPosition, wxSize(300, 100),
                               wxTE_MULTILINE | wxTE_READONLY);
    topicText->SetFont(ThaiFont(10));
    top->Add(topicText, 0, across, 5);

    top->Add(5, 5, 0, across, 5);

    returnBtn = new wxButton(this, ID_RETURN_BTN3, _("Return"), wxDefaultPosition, wxSize(300, -1));
    returnBtn->SetDefault();
    top->Add(returnBtn, 0, across, 5);
}

void ThaiLanguageNotes::OnLanguagenotesCb3Selected(wxCommandEvent&) {
    const int selected = topics->GetSelection();
    // wxNOT_FOUND means no item is selected, and the text box then keeps its value.
    if (selected == wxNOT_FOUND) return;
    // An item without client data leaves the text unchanged.
    if (auto* element = static_cast<fileDBElement*>(topics->GetClientData(static_cast<unsigned>(selected))))
        topicText->SetValue(element->value);
}

void ThaiLanguageNotes::OnReturnBtn3Click(wxCommandEvent&) { Destroy(); }

void ThaiLanguageNotes::OnCloseEvent(wxCloseEvent&) {
    // Closing the window does what the Return button does.
    wxCommandEvent empty;
    OnReturnBtn3Click(empty);
}

wxBitmap ThaiLanguageNotes::GetBitmapResource(const wxString&) { return wxNullBitmap; }

wxIcon ThaiLanguageNotes::GetIconResource(const wxString&) { return wxNullIcon; }

bool ThaiLanguageNotes::ShowToolTips() { return true; }
