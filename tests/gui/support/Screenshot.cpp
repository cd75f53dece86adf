/*
 * Reads back what a window shows and sums up its colours. Grab copies the client area from the
 * screen into an image, and Measure counts the distinct colours and the pixels that are not of the
 * commonest one.
 */
#include "Screenshot.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace guitest {

wxImage Grab(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size);
    {
        // Both DCs end with this inner scope, so the memory DC lets go of the bitmap before
        // ConvertToImage reads it.
        wxWindowDC screen(window);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

Colours Measure(const wxImage& image, int inset) {
    std::map<std::tuple<int, int, int>, size_t> counts;
    for (int y = inset; y < image.GetHeight() - inset; ++y)
        for (int x = inset; x < image.GetWidth() - inset; ++x)
            ++counts[{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)}];
    size_t total = 0, commonest = 0;
    for (const auto& c : counts) {
        total += c.second;
        commonest = std::max(commonest, c.second);
    }
    // An inset that leaves no pixels gives {0, 0}.
    return {counts.size(), total - commonest};
}

}  // namespace guitest
