#pragma once

#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

// What the player needs of a media control: a load that says whether it took
// the file, play, stop, and whether it is stopped right now.
class PlayerBackend {
public:
    virtual ~PlayerBackend() = default;
    virtual bool Load(const wxString& path) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsStopped() = 0;
};

using PlayerBackendFactory =
    std::function<std::unique_ptr<PlayerBackend>(wxWindow* parent, wxWindowID id, const wxString& initialFile)>;

// How a dialog prepares the recording of the item it shows.
enum class Preparation {
    LoadResult,     // ready := the load's result, no existence test
    ExistenceTest,  // ready := a file exists there; loaded only then
    AtPress,        // tested and loaded only when a sound button is pressed
};

struct PlayerOptions {
    wxWindowID mediaId = wxID_ANY;
    wxWindowID timerId = wxID_ANY;
    wxString initialFile;  // a recording name in the data folder, or empty
    Preparation preparation = Preparation::ExistenceTest;
    std::vector<wxWindow*> buttons;  // disabled while a recording plays
    wxString messageText;            // the missing-file message
    wxString messageCaption;
    bool stopOnItemChange = false;
    int pollInterval = 250;
};

// Plays recorded pronunciations for one dialog: owns the media control
// ("mediaCtrl", in no sizer) and a poll timer whose ticks reach the dialog's
// own event table; the dialog forwards each tick to Poll().
class PronunciationPlayer {
public:
    PronunciationPlayer(wxWindow* dialog, PlayerOptions options);
    ~PronunciationPlayer();
    PronunciationPlayer(const PronunciationPlayer&) = delete;
    PronunciationPlayer& operator=(const PronunciationPlayer&) = delete;

    // Showing an item: stop first when the dialog asks for it, then prepare
    // its recording by the dialog's option.
    void ShowItem(const wxString& recordingName);
    // A play button was pressed; with AtPress the name is the pressed
    // button's recording, otherwise the prepared one plays.
    void PlayPressed(const wxString& recordingName = wxString());
    // The poll timer ticked: once the recording is over the buttons come back.
    void Poll();
    // Silences the player, stops the timer and enables the buttons.
    void StopPlayback();

    bool IsReady() const { return ready; }
    bool IsPlaying() const { return timer.IsRunning(); }
    wxTimer& Timer() { return timer; }
    int PollInterval() const { return options.pollInterval; }

    // For timed step machines with no play button.
    bool PrepareExisting(const wxString& recordingName);  // existence test, then load
    void Play();
    void Stop();
    // True once a playback has ended, or when nothing plays.
    bool IsStopped();

    // The full path of a recording in the data folder ("" for a name that
    // would leave it).
    static wxString PathOf(const wxString& recordingName);
    static bool FileExists(const wxString& recordingName);

    // Tests swap the media back end here; an empty factory restores it.
    static void SetBackendFactory(PlayerBackendFactory factory);

    // A playback that never starts counts as over after this many seconds.
    static constexpr time_t kStartTimeout = 3;

private:
    void ShowMessage() const;
    void EnableButtons(bool enable);

    PlayerOptions options;
    std::unique_ptr<PlayerBackend> backend;
    wxTimer timer;
    bool ready = false;
    bool playRequested = false;
    bool seenPlaying = false;
    time_t playStarted = 0;
};
