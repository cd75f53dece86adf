#pragma once

// A media back end for tests: records what the dialogs ask of it and plays
// until the test says the playback is over.
#include <wx/string.h>

#include <string>
#include <vector>

namespace guitest {

// Keep it alive until every dialog that plays has been destroyed (Pump()).
class FakePlayer {
public:
    // While alive, every player made gets a fake back end.
    FakePlayer();
    ~FakePlayer();

    // What was asked, in order: "load <path>", "play", "stop", "destroy".
    const std::vector<std::string>& Calls() const { return calls; }
    void ClearCalls() { calls.clear(); }
    bool IsPlaying() const { return playing; }
    int Live() const { return live; }  // back ends not yet destroyed
    const wxString& Loaded() const { return loaded; }
    const wxString& InitialFile() const { return initialFile; }

    // The playback in progress reaches its end.
    void Finish() { playing = false; }
    // The back end reports that the file loaded last cannot be played (a
    // playback in progress ends with it).
    void Fail() {
        failed = true;
        playing = false;
    }
    // Whether a load of a path with no file reports failure (true, as the
    // real back end here does).
    bool failMissingLoads = true;
    // A playback that never starts (the state stays stopped).
    bool neverStarts = false;
    // A load that the back end never answers with its loaded report.
    bool neverLoads = false;

    // Called by the fake back ends.
    void Record(const std::string& call) { calls.push_back(call); }
    std::vector<std::string> calls;
    bool playing = false;
    bool started = false;  // since the last play
    bool loadedReport = false;
    bool failed = false;  // since the last load
    int live = 0;
    wxString loaded;
    wxString initialFile;
};

}  // namespace guitest
