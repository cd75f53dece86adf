/*
 * Shows the unit name, chapter name and notes for the current chapter in read-only fields. The
 * values come from the unit file that currUL points to. The constructor builds the controls, reads
 * the file with LoadChapterNotes, puts in a fallback when there are no notes, and then fills the
 * fields. Return and closing the window both destroy the dialog directly.
 */
#include "chapter/ThaiChapterNotes.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "widgets/DialogCreation.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(ThaiChapterNotes, wxDialog);

wxBEGIN_EVENT_TABLE(ThaiChapterNotes, DeferredDestroyDialog)
    EVT_BUTTON(ID_RETURN10, ThaiChapterNotes::OnReturn10Click)
    EVT_CLOSE(ThaiChapterNotes::OnCloseEvent)
wxEND_EVENT_TABLE()

ThaiChapterNotes::ThaiChapterNotes() = default;

ThaiChapterNotes::ThaiChapterNotes(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                   const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // Only the notes are cleared and given fallback text. If no chapter matches, unitName and
    // chapterName are left as they were.
    chapterNotes.clear();
    LoadChapterNotes();
    if (chapterNotes.empty()) chapterNotes = "No notes for this chapter.";
    // The fields are filled after LoadChapterNotes because the controls exist only once Create has
    // run.
    unitText->SetValue(unitName);
    chapterText->SetValue(chapterName);
    notesText->SetValue(chapterNotes);
    // Return gets the focus, and as the default button it also answers Enter.
    returnButton->SetFocus();
}

ThaiChapterNotes::~ThaiChapterNotes() = default;

bool ThaiChapterNotes::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style) {
    // The control pointers are reset before creation, and CreateControls assigns them again
    // through the callback.
    unitText = nullptr;
    chapterText = nullptr;
    notesText = nullptr;
    returnButton = nullptr;
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void ThaiChapterNotes::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // This is a two-by-two grid: labels are right-aligned in the first column and the read-only
    // fields sit in the second.
    auto* titles = new wxFlexGridSizer(2, 2, 0, 0);
    top->Add(titles, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    const int labelFlags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
    const int boxFlags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL;
    titles->Add(new wxStaticText(this, wxID_STATIC, _("Unit:")), 0, labelFlags, 5);
    unitText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(300, -1), wxTE_READONLY),
               ID_UNITTEXT);
    titles->Add(unitText, 0, boxFlags, 5);
    titles->Add(new wxStaticText(this, wxID_STATIC, _("Chapter:")), 0, labelFlags, 5);
    chapterText =
        WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(300, -1), wxTE_READONLY),
               ID_CHAPTERTEXT);
    titles->Add(chapterText, 0, boxFlags, 5);

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The notes field is multiline and 200 pixels high. wxGROW lets it take the dialog's width.
    notesText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(-1, 200),
                                      wxTE_MULTILINE | wxTE_READONLY),
                       ID_NOTESTEXT);
    top->Add(notesText, 0, wxGROW | wxALL, 5);

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    returnButton = WithId(new wxButton(this, kCreationId, _("Return"), wxDefaultPosition, wxSize(-1, 30)), ID_RETURN10);
    returnButton->SetDefault();
    top->Add(returnButton, 0, wxGROW | wxALL, 5);
}

void ThaiChapterNotes::LoadChapterNotes() {
    // When currUL is null, the file is not read, so the constructor shows the fallback notes.
    if (!currUL) return;  // no unit chosen: nothing to read
    FileDB db;
    db.SetFileName(currUL->filePath);
    db.ReadFile();
    bool inChapter = false;
    wxString name, value;
    // Elements are read in file order. Each CHAPTER_NUMBER turns the match on or off for the
    // elements after it, until the next one. For example, with currChapterNumber 3, the sequence
    // CHAPTER_NUMBER 2, CHAPTER_NAME A, CHAPTER_NUMBER 3, CHAPTER_NAME B leaves chapterName as
    // ShownName of B. UNIT_NAME is taken wherever it appears, and a later duplicate of any field
    // overwrites an earlier one.
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        if (name == "CHAPTER_NUMBER")
            inChapter = ReadDecimal(ElementValue(value)) == currChapterNumber;
        else if (name == "UNIT_NAME")
            unitName = ShownName(ElementValue(value));
        else if (inChapter && name == "CHAPTER_NAME")
            chapterName = ShownName(ElementValue(value));
        else if (inChapter && name == "CHAPTER_NOTES")
            chapterNotes = ElementValue(value);
    }
}

// Destroys the dialog at once, with no result returned to the caller.
void ThaiChapterNotes::OnReturn10Click(wxCommandEvent&) { Destroy(); }

// The close handler reuses Return with an empty event and does not skip, so closing always
// destroys the dialog.
void ThaiChapterNotes::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturn10Click(event);
}

wxBitmap ThaiChapterNotes::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon ThaiChapterNotes::GetIconResource(const wxString&) { return wxNullIcon; }
bool ThaiChapterNotes::ShowToolTips() { return true; }
