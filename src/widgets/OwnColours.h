#pragma once

// Controls with text colours of their own. GTK draws such a colour in every
// state, so a disabled control would look exactly like an enabled one; these
// dim their text while disabled and give it back when enabled.
#include <wx/colour.h>
#include <wx/window.h>

// The text colour while disabled: halfway from the text to the ground it
// stands on, so it keeps its hue but plainly recedes.
wxColour DisabledShade(const wxColour& text, const wxColour& ground);

template <class Control>
class OwnColours : public Control {
public:
    using Control::Control;

    bool SetForegroundColour(const wxColour& colour) override {
        text = colour;
        return Control::SetForegroundColour(Shown(this->IsThisEnabled()));
    }
    // The text colour set, whatever the state.
    const wxColour& GetOwnTextColour() const { return text; }

protected:
    void DoEnable(bool enable) override {
        Control::DoEnable(enable);
        if (text.IsOk()) Control::SetForegroundColour(Shown(enable));
    }

private:
    wxColour Shown(bool enabled) const {
        return enabled || !text.IsOk() ? text : DisabledShade(text, this->GetBackgroundColour());
    }
    wxColour text;
};
