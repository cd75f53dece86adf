#include "media/PronunciationPlayer.h"

#include <wx/filename.h>
#include <wx/mediactrl.h>
#include <wx/msgdlg.h>

#include "content/Globals.h"
#include "content/Paths.h"
#include "media/Clock.h"
#include "widgets/WideWindowId.h"

namespace {

class MediaCtrlBackend : public PlayerBackend {
public:
    MediaCtrlBackend(wxWindow* parent, wxWindowID id, const wxString& initialFile)
        : ctrl(WithId(new wxMediaCtrl(parent, CreationId(id), initialFile, wxDefaultPosition, wxDefaultSize, 0,
                                      wxEmptyString, wxDefaultValidator, "mediaCtrl"),
                      id)) {
        ctrl->Hide();  // sound only: nothing to show
        // The control queues its reports: the first comes after this returns.
        ctrl->Bind(wxEVT_MEDIA_LOADED, &MediaCtrlBackend::OnLoaded, this);
        ctrl->Bind(wxEVT_MEDIA_PAUSE, &MediaCtrlBackend::OnPause, this);
        ctrl->Bind(wxEVT_MEDIA_PLAY, &MediaCtrlBackend::OnPlay, this);
        ctrl->Bind(wxEVT_MEDIA_FINISHED, &MediaCtrlBackend::OnFinished, this);
        ctrl->Bind(wxEVT_MEDIA_STOP, &MediaCtrlBackend::OnStop, this);
    }
    ~MediaCtrlBackend() override { ctrl->Destroy(); }

    bool Load(const wxString& path) override {
        loaded = paused = ownStop = playIssued = started = ended = false;
        // The toolkit's control accepts a path with no file behind it.
        failed = !(wxFileName::FileExists(path) && ctrl->Load(path));
        return !failed;
    }
    void Play() override {
        playIssued = true;
        started = ended = false;
        ctrl->Play();
    }
    void Stop() override {
        ownStop = true;
        playIssued = false;
        ctrl->Stop();
    }
    bool IsStopped() override { return ctrl->GetState() == wxMEDIASTATE_STOPPED; }
    bool HasLoaded() override { return loaded; }
    bool HasFailed() override { return failed; }
    bool HasStarted() override { return started; }
    bool HasEnded() override { return ended; }

private:
    // The reports carry no sign of the load they belong to, and one of an
    // earlier load can come after a later Load(). A file the pipeline cannot
    // read is reported loaded, paused and then stopped, never with a length
    // and never playing; any later sign of life takes the verdict back.
    void OnLoaded(wxMediaEvent& event) {
        loaded = true;
        paused = failed = false;
        event.Skip();
    }
    void OnPause(wxMediaEvent& event) {
        paused = loaded;
        if (ctrl->Length() > 0) failed = false;
        event.Skip();
    }
    void OnPlay(wxMediaEvent& event) {
        failed = false;
        if (playIssued) started = true;
        event.Skip();
    }
    void OnFinished(wxMediaEvent& event) {
        if (playIssued) ended = true;
        event.Skip();
    }
    void OnStop(wxMediaEvent& event) {
        if (ownStop)
            ownStop = false;
        else if (started)
            ended = true;
        else if (paused && ctrl->Length() <= 0 && IsStopped())
            failed = true;
        event.Skip();
    }

    wxMediaCtrl* ctrl;
    bool loaded = false;  // reported loaded since the last Load()
    bool paused = false;  // and paused since that report
    bool failed = false;
    bool ownStop = false;  // the next stop report answers our own Stop()
    bool playIssued = false;
    bool started = false;
    bool ended = false;
};

PlayerBackendFactory& Factory() {
    static PlayerBackendFactory factory;
    return factory;
}

}  // namespace

void PronunciationPlayer::SetBackendFactory(PlayerBackendFactory factory) { Factory() = std::move(factory); }

wxString PronunciationPlayer::PathOf(const wxString& recordingName) {
    return RecordingPath(dataFilesPath, recordingName);
}

bool PronunciationPlayer::FileExists(const wxString& recordingName) {
    const wxString path = PathOf(recordingName);
    return !path.empty() && wxFileName::FileExists(path);
}

PronunciationPlayer::PronunciationPlayer(wxWindow* dialog, PlayerOptions opts)
    : options(std::move(opts)), timer(dialog, options.timerId) {
    // The toolkit's control accepts a missing file; give it only real ones.
    const wxString initial = FileExists(options.initialFile) ? PathOf(options.initialFile) : wxString();
    backend = Factory() ? Factory()(dialog, options.mediaId, initial)
                        : std::make_unique<MediaCtrlBackend>(dialog, options.mediaId, initial);
    if (!initial.empty()) {
        loadIssued = true;
        loadStarted = ClockSeconds();
    }
}

PronunciationPlayer::~PronunciationPlayer() {
    timer.Stop();
    backend.reset();  // destroying the control ends any playback
}

void PronunciationPlayer::ShowItem(const wxString& recordingName) {
    if (options.stopOnItemChange) StopPlayback();
    switch (options.preparation) {
        case Preparation::LoadResult: {
            const wxString path = PathOf(recordingName);
            ready = !path.empty() && Load(path);
            break;
        }
        case Preparation::ExistenceTest:
            PrepareExisting(recordingName);
            break;
        case Preparation::AtPress:
            ready = false;
            break;
    }
}

bool PronunciationPlayer::PrepareExisting(const wxString& recordingName) {
    ready = FileExists(recordingName);
    if (ready) Load(PathOf(recordingName));
    return ready;
}

bool PronunciationPlayer::IsReady() { return ready && !IsUnplayable(); }

bool PronunciationPlayer::IsUnplayable() {
    if (!loadIssued) return false;
    return backend->HasFailed() || (!backend->HasLoaded() && ClockSeconds() - loadStarted >= kStartTimeout);
}

void PronunciationPlayer::PlayPressed(const wxString& recordingName) {
    if (options.preparation == Preparation::AtPress) {
        if (!FileExists(recordingName)) {
            ShowMessage();
            return;
        }
        EnableButtons(false);
        Load(PathOf(recordingName));
        Play();
        StartPolling();
        return;
    }
    // A file found unplayable since it was prepared counts as missing.
    if (!IsReady()) {
        ShowMessage();
        return;
    }
    Play();
    EnableButtons(false);
    StartPolling();
}

void PronunciationPlayer::Poll() {
    if (!IsStopped()) return;
    timer.Stop();
    EnableButtons(true);
    // Learnt only once playing was tried: reported as a missing file.
    if (playFailed) ShowMessage();
}

void PronunciationPlayer::StopPlayback() {
    Stop();
    timer.Stop();
    EnableButtons(true);
}

void PronunciationPlayer::Play() {
    backend->Play();
    playRequested = true;
    playFailed = false;
    playStarted = ClockSeconds();
}

void PronunciationPlayer::Stop() {
    backend->Stop();
    playRequested = false;
    playFailed = false;
}

bool PronunciationPlayer::IsStopped() {
    if (!playRequested) return true;
    const bool unplayable = IsUnplayable();
    const bool over =
        backend->HasEnded() || unplayable || (!backend->HasStarted() && ClockSeconds() - playStarted >= kStartTimeout);
    if (!over) return false;
    playRequested = false;
    playFailed = unplayable;
    return true;
}

bool PronunciationPlayer::Load(const wxString& path) {
    loadIssued = true;
    loadStarted = ClockSeconds();
    return backend->Load(path);
}

void PronunciationPlayer::StartPolling() { timer.Start(options.pollInterval, wxTIMER_CONTINUOUS); }

void PronunciationPlayer::ShowMessage() const {
    wxMessageBox(options.messageText, options.messageCaption, wxOK | wxCENTRE, nullptr);
}

void PronunciationPlayer::EnableButtons(bool enable) {
    for (wxWindow* button : options.buttons)
        if (button) button->Enable(enable);
}
