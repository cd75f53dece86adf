#pragma once

#include "testing/ExamDialogBase.h"

class wxTextCtrl;

// The writing question and its review: an item's English description, its
// recording behind a play button, and the Thai answer.
class ExamWritingDialog : public ExamDialogBase {
public:
    bool SoundFileFound() const { return soundFileFound; }

protected:
    // The counter, the play button and the greyed description with its
    // caption; the play button takes firstId, the description the next.
    void AddDescription(wxSizer* top, wxWindowID firstId);
    // The hint on blanks between words, between two lines.
    void AddBlanksHint(wxSizer* top);
    // A Tahoma 28 point answer box, 600 by 70, centred text.
    void UseAnswerLook(wxTextCtrl* box);

    // Counter and description for the question ceq names.
    void ShowDescription();
    // soundFileFound from the existence test; the recording is loaded then.
    void ShowRecording();
    void CreateWritingPlayer(wxWindowID mediaId, wxWindowID timerId, const wxString& messageCaption);

    wxButton* playButton = nullptr;
    wxTextCtrl* descriptionText = nullptr;
    bool soundFileFound = false;
    int pollInterval = 250;
};
