#pragma once

#include <wx/window.h>

// A size given in pixels that would cut the control's own text under this
// toolkit grows to the control's natural size; a larger size stays.
template <class Window>
Window* KeepTextWhole(Window* window) {
    window->InvalidateBestSize();
    window->SetMinSize(window->GetBestSize());  // never below the given size
    return window;
}
