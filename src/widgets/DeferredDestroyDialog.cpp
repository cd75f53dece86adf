/*
 * Lets a modal dialog ask for its own destruction: Destroy() during ShowModal() marks it pending
 * and ends the loop, and ShowModal() destroys it once the loop returns.
 */
#include "widgets/DeferredDestroyDialog.h"

namespace {
void EndModalLater(DeferredDestroyDialog* dialog) {
    // Showing may dispatch events before the modal loop runs; end it then.
    dialog->CallAfter([dialog] {
        // Not yet modal: try again on the next pass of the event loop.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            EndModalLater(dialog);
    });
}
}  // namespace

bool DeferredDestroyDialog::Destroy() {
    if (m_inShowModal) {
        // A second Destroy() while pending does nothing more.
        if (!m_destroyPending) {
            m_destroyPending = true;
            if (IsModal())
                EndModal(wxID_CANCEL);
            else
                EndModalLater(this);
        }
        return true;
    }
    return wxDialog::Destroy();
}

int DeferredDestroyDialog::ShowModal() {
    m_inShowModal = true;
    const int result = wxDialog::ShowModal();
    m_inShowModal = false;
    if (m_destroyPending) {
        m_destroyPending = false;
        wxDialog::Destroy();
    }
    return result;
}
