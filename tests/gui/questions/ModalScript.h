#pragma once

// Acts in every modal dialog the code under test opens, once its modal loop
// runs: a review opens its dialogs itself, one nested loop after another.
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>

#include "GuiTest.h"

namespace questions {

class ModalScript : public wxModalDialogHook {
public:
    using Step = std::function<void(wxDialog*)>;
    explicit ModalScript(Step step) : step(std::move(step)) { Register(); }
    ~ModalScript() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        if (dynamic_cast<wxMessageDialogBase*>(dialog)) return wxID_NONE;  // left to the recorder
        WhenModal(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void WhenModal(wxDialog* dialog) {
        dialog->CallAfter([this, dialog] {
            if (dialog->IsModal())
                step(dialog);
            else
                WhenModal(dialog);
        });
    }

    Step step;
    guitest::AllowModal allow;
};

}  // namespace questions
