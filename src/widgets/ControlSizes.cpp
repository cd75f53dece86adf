#include "widgets/ControlSizes.h"

#include <wx/sizer.h>

#include <algorithm>
#include <memory>

wxSize BestSizeFor(const wxControl* control, const wxString& text) { return control->GetSizeFromText(text); }

bool GrowToShow(wxControl* control, const std::vector<wxString>& texts) {
    const wxSize given = control->GetEffectiveMinSize();
    wxSize size = given;
    for (const wxString& text : texts) size.x = std::max(size.x, BestSizeFor(control, text).x);
    if (size == given) return false;
    control->SetMinSize(size);
    control->SetSize(size);
    return true;
}

void GiveSameHeight(std::initializer_list<wxWindow*> windows) {
    int height = 0;
    for (wxWindow* window : windows) height = std::max(height, window->GetEffectiveMinSize().y);
    for (wxWindow* window : windows) {
        wxSize size = window->GetEffectiveMinSize();
        if (size.y == height) continue;
        size.y = height;
        window->SetMinSize(size);
        window->SetSize(size);
    }
}

void RefitDialog(wxDialog& dialog) {
    if (wxSizer* sizer = dialog.GetSizer()) {
        dialog.SetMinSize(wxDefaultSize);  // the earlier hints would keep it from shrinking or growing
        sizer->Fit(&dialog);
        sizer->SetSizeHints(&dialog);
        // A dialog that keeps its size gets no size event: the controls that
        // grew would stay where the earlier layout put them (off-centre) until
        // the next layout, which a recording's loading starts.
        dialog.Layout();
    }
    dialog.Centre();
}

void OnFirstShow(wxWindow* window, std::function<void()> fit) {
    auto done = std::make_shared<bool>(false);
    window->Bind(wxEVT_SHOW, [done, fit = std::move(fit)](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || *done) return;
        *done = true;
        // After the first allocation, once the theme's margins apply too.
        if (auto* self = dynamic_cast<wxWindow*>(event.GetEventObject()))
            self->CallAfter([self, fit] { self->CallAfter(fit); });
    });
}

void KeepRoomForScrollBar(wxControl* box) {
    wxSize size = box->GetEffectiveMinSize();
    size.y = std::max(size.y, box->GetSizeFromTextSize(size.x, 3 * box->GetCharHeight()).y);
    box->SetMinSize(size);
}
