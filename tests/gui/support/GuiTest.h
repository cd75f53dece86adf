#pragma once

// Helpers for driving real windows under Xvfb without waiting in real time.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/radiobox.h>
#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <functional>
#include <string>
#include <vector>

namespace guitest {

// Processes pending and idle events until none are left (no sleeping).
void Pump();

// Runs an event loop until `done` says so or the time-out passes, for the
// few tests that watch something happen in real time (real playback).
// Returns whether `done` became true.
bool RunUntil(std::function<bool()> done, int timeoutMs);

// One tick of a dialog's own timer: the event a real tick sends, with the
// timer's id, to the timer's owner (a timer with the wrong id or owner is
// not heard).
void Tick(wxTimer& timer);

// Shows the window `control` stands in, gives it the focus and runs the
// event loop until the keyboard's focus is there. Returns whether it came.
bool FocusForKeys(wxWindow* control);

// Types ASCII text into `control` with real key presses (through the X
// server, as a keyboard would) once it has the focus, and runs the event loop
// until `arrived` says the keys got there. Returns whether they did.
bool TypeInto(wxWindow* control, const std::string& text, std::function<bool()> arrived);

// Clicks an entry of a radio box with the real mouse once it stands on
// screen, and runs the event loop until the box reports the click (it
// reports a click on the entry already chosen too). Returns whether it did.
bool ClickRadioEntry(wxRadioBox* radio, int entry);

// Clicks the middle of `window` with the real mouse once it stands on
// screen, and runs the event loop until `arrived` says the click got there.
bool Click(wxWindow* window, std::function<bool()> arrived);

// Runs the event loop until `window` is first drawn, then what that drawing
// set off. Returns whether it was drawn.
bool WaitUntilDrawn(wxWindow* window);

// Sends a button press the way a click does: wxEVT_BUTTON from the button.
void Press(wxWindow* button);
// Presses the child of `parent` with this id.
void Press(wxWindow* parent, int id);

// Shows `dialog` modally and runs `action` inside its modal loop. A watchdog
// fails the test and ends the loop if the dialog is still up after the
// timeout. Returns ShowModal's result.
int RunModal(wxDialog& dialog, std::function<void()> action, int timeoutMs = 10000);
int RunModal(wxDialog* dialog, std::function<void()> action, int timeoutMs = 10000);

// While alive, modal dialogs may be shown (a test that opens one on purpose).
class AllowModal {
public:
    AllowModal();
    ~AllowModal();
};

// While alive, message boxes are answered OK without being shown and kept.
struct MessageBox {
    wxString message;
    wxString caption;
};
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    const std::vector<MessageBox>& Boxes() const;
};

// A folder made fresh for one test and removed after it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const wxString& Path() const { return path; }
    // Writes bytes to a file below the folder and returns its full path.
    wxString Write(const wxString& name, const std::string& bytes) const;

private:
    wxString path;
};

// The sample installation compiled in the build tree.
wxString StageRoot();
wxString StageDataFiles();

}  // namespace guitest
