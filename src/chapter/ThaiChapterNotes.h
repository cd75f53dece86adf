/*
 * Declares the chapter-notes dialog: text controls for the unit title, the chapter title and the
 * notes, plus a Return button, on a DeferredDestroyDialog base. It can be built in two steps, with
 * the default constructor followed by Create, or in one step with the full constructor. The event
 * table macro routes the Return click and the close event to the two handlers declared below.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/string.h>

#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxTextCtrl;

// The current unit's title, the current chapter's title and its notes.
class ThaiChapterNotes : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(ThaiChapterNotes);
    wxDECLARE_EVENT_TABLE();

public:
    // Window ids in the 100000 range. ID_THAICHAPTERNOTES is the dialog's own default id and the
    // others name its controls; ID_RETURN10 is the id the event table binds to OnReturn10Click.
    enum {
        ID_THAICHAPTERNOTES = 100000,
        ID_UNITTEXT = 100001,
        ID_CHAPTERTEXT = 100002,
        ID_NOTESTEXT = 100003,
        ID_RETURN10 = 100004,
    };

    ThaiChapterNotes();
    ThaiChapterNotes(wxWindow* parent, wxWindowID id = ID_THAICHAPTERNOTES,
                     const wxString& caption = _("Chapter Notes"), const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(400, 300),
                     long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    ~ThaiChapterNotes() override;

    // The same defaults as the full constructor, so either construction path gives the same
    // caption, size 400 by 300 and style.
    bool Create(wxWindow* parent, wxWindowID id = ID_THAICHAPTERNOTES, const wxString& caption = _("Chapter Notes"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void LoadChapterNotes();

    void OnReturn10Click(wxCommandEvent& event);
    // Handles the window's close request, which arrives separately from the Return button's click.
    void OnCloseEvent(wxCloseEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

private:
    wxTextCtrl* unitText = nullptr;
    wxTextCtrl* chapterText = nullptr;
    wxTextCtrl* notesText = nullptr;
    wxButton* returnButton = nullptr;
    wxString unitName;
    wxString chapterName;
    wxString chapterNotes;
};
