#pragma once

#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <ctime>
#include <functional>
#include <memory>
#include <vector>

// What the player needs of a media control: a load that says whether it took
// the file, play, stop, whether it is stopped right now, and what the control
// has reported since. Its state lags behind Play() and a short recording can
// start and end between two polls, so the end is taken from its reports.
class PlayerBackend {
public:
    virtual ~PlayerBackend() = default;
    virtual bool Load(const wxString& path) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsStopped() = 0;
    // Since the last load (or the initial file): the control said it loaded
    // the file; it found the file cannot be played.
    virtual bool HasLoaded() = 0;
    virtual bool HasFailed() = 0;
    // Since the last Play(): the playback began; it is over.
    virtual bool HasStarted() = 0;
    virtual bool HasEnded() = 0;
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
    // The poll timer ticked: once the recording is over the buttons come back;
    // a playback that ended because the file cannot play gives the message.
    void Poll();
    // Silences the player, stops the timer and enables the buttons.
    void StopPlayback();

    // Whether the shown item's recording can be played: prepared, and not
    // found unplayable by the back end since.
    bool IsReady();
    // The recording loaded last is no sound the back end can play (an error
    // from it, or no word that it loaded within kStartTimeout): it counts as
    // missing.
    bool IsUnplayable();
    bool IsPlaying() const { return timer.IsRunning(); }
    wxTimer& Timer() { return timer; }
    int PollInterval() const { return options.pollInterval; }

    // For timed step machines with no play button.
    bool PrepareExisting(const wxString& recordingName);  // existence test, then load
    void Play();
    void Stop();
    // True once a playback has ended (or failed), or when nothing plays; a
    // step machine that reports missing files asks IsUnplayable() then.
    bool IsStopped();

    // The full path of a recording in the data folder ("" for a name that
    // would leave it).
    static wxString PathOf(const wxString& recordingName);
    static bool FileExists(const wxString& recordingName);

    // Tests swap the media back end here; an empty factory restores it.
    static void SetBackendFactory(PlayerBackendFactory factory);

    // A playback that never starts counts as over, and a load never answered
    // as unplayable, after this many seconds.
    static constexpr time_t kStartTimeout = 3;

private:
    bool Load(const wxString& path);
    void StartPolling();
    void ShowMessage() const;
    void EnableButtons(bool enable);

    PlayerOptions options;
    std::unique_ptr<PlayerBackend> backend;
    wxTimer timer;
    bool ready = false;
    bool loadIssued = false;
    time_t loadStarted = 0;
    bool playRequested = false;
    time_t playStarted = 0;
    bool playFailed = false;  // the last playback ended because the file cannot play
};
