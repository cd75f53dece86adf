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
        return !fake.failMissingLoads || wxFileName::FileExists(path);
    }
    void Play() override {
        fake.Record("play");
        fake.playing = !fake.neverStarts;
    }
    void Stop() override {
        fake.Record("stop");
        fake.playing = false;
    }
    bool IsStopped() override { return !fake.playing; }

private:
    FakePlayer& fake;
};

}  // namespace

FakePlayer::FakePlayer() {
    PronunciationPlayer::SetBackendFactory([this](wxWindow*, wxWindowID, const wxString& initial) {
        initialFile = initial;
        return std::make_unique<FakeBackend>(*this);
    });
}

FakePlayer::~FakePlayer() { PronunciationPlayer::SetBackendFactory({}); }

}  // namespace guitest
