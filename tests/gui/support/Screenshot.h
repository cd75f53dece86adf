#pragma once

// Reading back what a window shows, to tell a drawn glyph from a blank box.
#include <wx/image.h>
#include <wx/window.h>

#include <cstddef>

namespace guitest {

// The window's client area as it is on screen.
wxImage Grab(wxWindow* window);

struct Colours {
    size_t distinct = 0;
    size_t offBackground = 0;  // pixels not of the commonest colour
};

// Colours inside the image, `inset` pixels away from its edges (a frame or a
// caret there does not count).
Colours Measure(const wxImage& image, int inset);

}  // namespace guitest
