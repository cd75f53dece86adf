/*
 * Provides the parts shared by the writing dialogs. AddDescription builds the counter, the play
 * button and the description box, and so sets playButton before CreateWritingPlayer can hand it to
 * the player. The display helpers fill the counter and description, and they record whether the
 * item's recording exists.
 */
#include "testing/ExamWritingDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "content/Globals.h"
#include "testing/core/TestRecords.h"
#include "widgets/Fonts.h"
#include "widgets/OwnColours.h"
#include "widgets/TextFit.h"
#include "widgets/WideWindowId.h"

void ExamWritingDialog::AddDescription(wxSizer* top, wxWindowID firstId) {
    // The size-adjusting flag of older toolkits is the default behaviour now.
    const int across = wxALIGN_CENTER_HORIZONTAL | wxALL;
    questionLabel = new wxStaticText(this, wxID_STATIC, _("Question xx of yy"));
    top->Add(questionLabel, 0, across, 5);
    top->Add(5, 5, 0, across, 5);

    // The play button takes firstId, and the description box below it takes firstId + 1.
    playButton = KeepTextWhole(
        WithId(new OwnColours<wxButton>(this, kCreationId, _("Click To Hear Word Or Phrase Pronounciation"),
                                        wxDefaultPosition, wxSize(-1, 30)),
               firstId));
    playButton->SetForegroundColour(wxColour(0, 255, 255));
    playButton->SetBackgroundColour(wxColour(128, 128, 192));
    top->Add(playButton, 0, wxEXPAND | wxALL, 5);

    descriptionText = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxSize(-1, 40),
                                            wxTE_MULTILINE | wxTE_READONLY),
                             firstId + 1);
    // Disabled, so the description can be read but not focused or edited.
    descriptionText->Disable();
    top->Add(descriptionText, 0, wxEXPAND | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC, _("Thai Word Or Phrase Description")), 0, across, 5);
    top->Add(5, 5, 0, across, 5);
}

void ExamWritingDialog::AddBlanksHint(wxSizer* top) {
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("If you answer involves multiple words, do not put spaces between the words, as "
                                "that\nis how Thai is actually written.  Also because when your answers are checked, "
                                "if there\nare spaces between words, the answer will be flagged as being incorrect.")),
             0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
             wxEXPAND | wxALL, 5);
}

// Only the font and text fitting are set here; the caller gives the size and alignment.
void ExamWritingDialog::UseAnswerLook(wxTextCtrl* box) {
    box->SetFont(ThaiFont(28));
    KeepTextWhole(box);
}

void ExamWritingDialog::ShowDescription() {
    ShowCounter();
    // ChangeValue sends no text-change event.
    descriptionText->ChangeValue(Shown().item->englishDefinition);
}

void ExamWritingDialog::ShowRecording() {
    // soundFileFound reads false until PrepareRecording has returned.
    soundFileFound = false;
    soundFileFound = PrepareRecording();
}

void ExamWritingDialog::CreateWritingPlayer(wxWindowID mediaId, wxWindowID timerId, const wxString& messageCaption) {
    // Must be called after AddDescription, since it passes playButton to the player.
    pollInterval = 250;
    CreatePlayer(mediaId, timerId, playButton, messageCaption, pollInterval);
}
