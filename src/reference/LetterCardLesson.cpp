/*
 * Builds the pronunciation player that both letter-card dialogs share, and disables a dialog's
 * stepping and pronunciation buttons when its lesson has no card.
 */
#include "reference/LetterCardLesson.h"

std::unique_ptr<PronunciationPlayer> MakeLetterCardPlayer(wxWindow* dialog, wxWindowID mediaId, wxWindowID timerId,
                                                          wxWindow* pronounceButton, const wxString& firstRecording,
                                                          const wxString& messageText, const wxString& messageCaption) {
    PlayerOptions options;
    options.mediaId = mediaId;
    options.timerId = timerId;
    // The first card's recording, or an empty name when the lesson has none.
    options.initialFile = firstRecording;
    options.preparation = Preparation::ExistenceTest;
    options.buttons = {pronounceButton};
    options.messageText = messageText;
    options.messageCaption = messageCaption;
    options.stopOnItemChange = true;
    options.pollInterval = 250;
    return std::make_unique<PronunciationPlayer>(dialog, std::move(options));
}

void DisableEmptyLetterCard(wxWindow* previous, wxWindow* next, wxWindow* pronounceButton) {
    // Called only for an empty list. The dialogs leave their cursor null then, so no handler can
    // step or play either.
    previous->Disable();
    next->Disable();
    pronounceButton->Disable();
}
