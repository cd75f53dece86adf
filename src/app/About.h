/*
 * Declares the About dialog, whose default id is ID_ABOUT and whose default frame is a resizable
 * 400 by 300 captioned window, with an accessor to its version label.
 */
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "widgets/DeferredDestroyDialog.h"

class wxButton;
class wxStaticText;

// The version, credit, web address and rights lines, and Return.
class About : public DeferredDestroyDialog {
    wxDECLARE_DYNAMIC_CLASS(About);
    wxDECLARE_EVENT_TABLE();

public:
    // ID_RETURN_BTN must match the id that the source's event table binds; ID_ABOUT is the default
    // window id of both the constructor and Create.
    enum {
        ID_ABOUT = 300005,
        ID_RETURN_BTN = 300006,
    };

    About();
    About(wxWindow* parent, wxWindowID id = ID_ABOUT, const wxString& caption = _("About Velmorandix"),
          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
          long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    bool Create(wxWindow* parent, wxWindowID id = ID_ABOUT, const wxString& caption = _("About Velmorandix"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    void OnReturnBtnClick(wxCommandEvent& event);
    void OnCloseEvent(wxCloseEvent& event);

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // Null until Create has built the controls.
    wxStaticText* GetVersionText() const { return versionText; }

private:
    // The dialog owns these as child windows; the pointers only reach them.
    wxStaticText* versionText = nullptr;
    wxButton* returnBtn = nullptr;
};
