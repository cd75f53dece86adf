/*
 * Checks that a dialog derived from DeferredDestroyDialog can be destroyed from inside its own
 * modal loop: it is freed once pending events are pumped after ShowModal returns, a second Destroy
 * does no harm, and the owner may still delete it outright after ShowModal.
 */
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "GuiTest.h"
#include "widgets/DeferredDestroyDialog.h"

namespace {

class Closing : public DeferredDestroyDialog {
public:
    explicit Closing(wxWindow* parent) { Create(parent, wxID_ANY, "closing"); }
};

TEST(DeferredDestroyDialog, DestroyFromInsideTheModalLoopFreesAfterShowModal) {
    wxFrame frame(nullptr, wxID_ANY, "owner");
    auto* dialog = new Closing(&frame);
    wxWeakRef<wxDialog> ref(dialog);
    guitest::RunModal(dialog, [dialog] {
        dialog->Destroy();
        dialog->Destroy();  // asking twice stays harmless
    });
    guitest::Pump();
    EXPECT_FALSE(ref);
}

TEST(DeferredDestroyDialog, OwnerMayDeleteRightAfterShowModal) {
    wxFrame frame(nullptr, wxID_ANY, "owner");
    auto* dialog = new Closing(&frame);
    guitest::RunModal(dialog, [dialog] { dialog->Destroy(); });
    delete dialog;  // leaves the pending-delete queue
    guitest::Pump();
}

}  // namespace
