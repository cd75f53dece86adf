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
    }
    ~MediaCtrlBackend() override { ctrl->Destroy(); }

    // The toolkit's control accepts a path with no file behind it.
    bool Load(const wxString& path) override { return wxFileName::FileExists(path) && ctrl->Load(path); }
    void Play() override { ctrl->Play(); }
    void Stop() override { ctrl->Stop(); }
    bool IsStopped() override { return ctrl->GetState() == wxMEDIASTATE_STOPPED; }

private:
    wxMediaCtrl* ctrl;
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
            ready = !path.empty() && backend->Load(path);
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
    if (ready) backend->Load(PathOf(recordingName));
    return ready;
}

void PronunciationPlayer::PlayPressed(const wxString& recordingName) {
    if (options.preparation == Preparation::AtPress) {
        if (!FileExists(recordingName)) {
            ShowMessage();
            return;
        }
        EnableButtons(false);
        backend->Load(PathOf(recordingName));
        Play();
        timer.Start(options.pollInterval, wxTIMER_CONTINUOUS);
        return;
    }
    if (!ready) {
        ShowMessage();
        return;
    }
    Play();
    EnableButtons(false);
    timer.Start(options.pollInterval, wxTIMER_CONTINUOUS);
}

void PronunciationPlayer::Poll() {
    if (!IsStopped()) return;
    EnableButtons(true);
    timer.Stop();
}

void PronunciationPlayer::StopPlayback() {
    Stop();
    timer.Stop();
    EnableButtons(true);
}

void PronunciationPlayer::Play() {
    backend->Play();
    playRequested = true;
    seenPlaying = false;
    playStarted = ClockSeconds();
}

void PronunciationPlayer::Stop() {
    backend->Stop();
    playRequested = false;
}

bool PronunciationPlayer::IsStopped() {
    const bool stopped = backend->IsStopped();
    if (!playRequested) return stopped;
    // The toolkit's state lags behind Play(): over means playing was seen
    // and then stopped, or it never started within the time-out.
    if (!stopped) {
        seenPlaying = true;
        return false;
    }
    if (seenPlaying || ClockSeconds() - playStarted >= kStartTimeout) {
        playRequested = false;
        return true;
    }
    return false;
}

void PronunciationPlayer::ShowMessage() const {
    wxMessageBox(options.messageText, options.messageCaption, wxOK | wxCENTRE, nullptr);
}

void PronunciationPlayer::EnableButtons(bool enable) {
    for (wxWindow* button : options.buttons)
        if (button) button->Enable(enable);
}
