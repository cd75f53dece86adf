/*
 * Builds the About dialog: Create passes CreateControls to CreateDialogWindow, which fills a
 * vertical sizer with the version, credit, web and rights lines and a Return button. The
 * constructor then replaces the placeholder version label with programVersion. Both the Return
 * button and the close box end in Destroy.
 */
#include "app/About.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "content/Globals.h"
#include "widgets/DialogCreation.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(About, wxDialog);

wxBEGIN_EVENT_TABLE(About, DeferredDestroyDialog)
    EVT_BUTTON(ID_RETURN_BTN, About::OnReturnBtnClick)
    EVT_CLOSE(About::OnCloseEvent)
wxEND_EVENT_TABLE()

About::About() = default;

About::About(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
             long style) {
    Create(parent, id, caption, pos, size, style);
    // Relies on Create having run CreateControls, because versionText is only assigned there; with
    // programVersion "1.0" the label reads "Version 1.0".
    versionText->SetLabel(wxString::Format("Version %s", programVersion));
}

bool About::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                   long style) {
    versionText = nullptr;
    returnBtn = nullptr;
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void About::CreateControls() {
    const wxColour blue(0, 0, 255);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    versionText = new wxStaticText(this, wxID_STATIC, _("Version 1.0"));
    top->Add(versionText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Each 5 by 5 spacer with a 5-pixel border on every side adds 15 pixels (5 of height plus 5
    // above and 5 below) on top of the lines' own borders.
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The credit and web lines touch: one blue block.
    auto* credit = new wxStaticText(this, wxID_STATIC, _("2024, the Velmorandix course authors"));
    credit->SetForegroundColour(blue);
    top->Add(credit, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* web = new wxStaticText(this, wxID_STATIC, _("https://velmorandix.example"));
    web->SetForegroundColour(blue);
    top->Add(web, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    top->Add(new wxStaticText(this, wxID_STATIC, _("All rights reserved.")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The button is made under kCreationId and then given ID_RETURN_BTN through WithId, the id the
    // event table routes to OnReturnBtnClick.
    returnBtn = WithId(new wxButton(this, kCreationId, _("Return")), ID_RETURN_BTN);
    returnBtn->SetDefault();
    top->Add(returnBtn, 0, wxGROW | wxALL, 5);
}

void About::OnReturnBtnClick(wxCommandEvent&) { Destroy(); }

// The close is never vetoed: it takes the same path as Return, through an empty command event, to
// Destroy.
void About::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent event;
    OnReturnBtnClick(event);
}

// No bitmaps or icons are supplied; tool tips are reported as enabled.
wxBitmap About::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon About::GetIconResource(const wxString&) { return wxNullIcon; }
bool About::ShowToolTips() { return true; }
