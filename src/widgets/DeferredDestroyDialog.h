#pragma once

#include <wx/dialog.h>

// Base of every dialog that destroys itself from its Return button or close
// box. Destroying a modal dialog from its own handler would let idle
// processing inside the modal loop free it while ShowModal still runs on it;
// here Destroy() only ends the loop and ShowModal() destroys once it returns.
class DeferredDestroyDialog : public wxDialog {
public:
    DeferredDestroyDialog() = default;

    bool Destroy() override;
    int ShowModal() override;

    // Whether a destruction was asked for while the modal loop ran.
    bool IsDestroyPending() const { return m_destroyPending; }

private:
    bool m_inShowModal = false;
    bool m_destroyPending = false;
};
