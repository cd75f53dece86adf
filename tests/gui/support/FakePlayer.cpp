/*
 * Installs, while a FakePlayer lives, a back-end factory so each PronunciationPlayer made gets a
 * FakeBackend that writes its calls and state into the FakePlayer's public fields instead of
 * playing anything. Tests set the behaviour flags before the player is made, then read Calls() and
 * the state.
 */
#include "FakePlayer.h"

#include <wx/filename.h>

#include "media/PronunciationPlayer.h"

namespace guitest {
namespace {

class FakeBackend : public PlayerBackend {
public:
    explicit FakeBackend(FakePlayer& owner) : fake(owner) { ++fake.live; }
    ~FakeBackend() override {
        fake.playing = false;
        --fake.live;
        fake.Record("destroy");
    }
    bool Load(const wxString& path) override {
        fake.Record("load " + path.utf8_string());
        fake.loaded = path;
        // With failMissingLoads off, any path is accepted, even one with no file.
        const bool accepted = !fake.failMissingLoads || wxFileName::FileExists(path);
        // neverLoads accepts the load but keeps HasLoaded false.
        fake.loadedReport = accepted && !fake.neverLoads;
        fake.failed = !accepted;
        return accepted;
    }
    void Play() override {
        fake.Record("play");
        // A failed last load keeps playback from starting.
        fake.started = fake.playing = !fake.neverStarts && !fake.failed;
    }
    void Stop() override {
        fake.Record("stop");
        fake.playing = false;
    }
    bool IsStopped() override { return !fake.playing; }
    bool HasLoaded() override { return fake.loadedReport; }
    bool HasFailed() override { return fake.failed; }
    bool HasStarted() override { return fake.started; }
    // Ended means it started, then stopped through Stop, Finish or Fail.
    bool HasEnded() override { return fake.started && !fake.playing; }

private:
    FakePlayer& fake;
};

}  // namespace

FakePlayer::FakePlayer() {
    PronunciationPlayer::SetBackendFactory([this](wxWindow*, wxWindowID, const wxString& initial) {
        initialFile = initial;
        loadedReport = !initial.empty() && !neverLoads;
        failed = false;
        return std::make_unique<FakeBackend>(*this);
    });
}

// Removes the factory, which captures this, so it cannot outlive the object.
FakePlayer::~FakePlayer() { PronunciationPlayer::SetBackendFactory({}); }

}  // namespace guitest
