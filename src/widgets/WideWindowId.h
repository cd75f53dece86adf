#pragma once

#include <wx/window.h>

// The toolkit asserts on window ids of 32767 and above, a limit of another
// platform's native ids that does not apply here. Windows whose ids lie above
// it are created with a plain id and given their own right after.
constexpr wxWindowID kCreationId = 0;

inline wxWindowID CreationId(wxWindowID id) { return id >= 32767 ? kCreationId : id; }

template <class Window>
Window* WithId(Window* window, wxWindowID id) {
    window->SetId(id);
    return window;
}
