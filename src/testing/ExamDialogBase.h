#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <memory>

#include "media/PronunciationPlayer.h"

class wxButton;
class wxGridSizer;
class wxSizer;
class wxStaticText;
struct examQuestion;

// What every question dialog of a test shares: the counter, the four buttons
// that end a showing, and the exchange with its driver through ceq.
class ExamDialogBase : public wxDialog {
public:
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    // The question's playback, for dialogs that have one (else null).
    PronunciationPlayer* Player() const { return player.get(); }

protected:
    ExamDialogBase() = default;
    ~ExamDialogBase() override;

    bool CreateQuestionDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style);
    virtual void CreateControls() = 0;

    // The question ceq names.
    static examQuestion& Shown();
    static bool IsFirst();
    static bool IsLast();
    // "Question %02d of %02d" for the question ceq names.
    void ShowCounter();

    // Hands the showing's outcome to the driver and ends the modal loop.
    void EndShowing(int action, int selection, const wxString& answer);

    // The buttons' row: Previous, Next, a spacer, Grade Test, Return, each
    // 100 by 30 with its own flags; the first id is Previous's, the others
    // follow it.
    wxGridSizer* AddButtonRow(wxSizer* top, int rowFlags, wxWindowID previousId, int spacerWidth, int previousFlags,
                              int otherFlags);
    wxButton* AddButton(wxSizer* sizer, wxWindowID id, const wxString& label, int flags);

    // Playback with the existence test, no stop on a change of question and
    // the play button disabled while a recording plays.
    void CreatePlayer(wxWindowID mediaId, wxWindowID timerId, wxWindow* playButton, const wxString& messageCaption,
                      int pollInterval);
    // The shown item's recording is tested for and loaded; returns whether it
    // was found.
    bool PrepareRecording();

    static wxColour Named(const char* name);

    wxStaticText* questionLabel = nullptr;
    wxButton* previousButton = nullptr;
    wxButton* nextButton = nullptr;
    wxButton* gradeTestButton = nullptr;
    wxButton* returnButton = nullptr;
    std::unique_ptr<PronunciationPlayer> player;
};

// Every question dialog's style.
constexpr long kQuestionDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;
