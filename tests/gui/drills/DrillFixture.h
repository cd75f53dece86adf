#pragma once

// Drill files and a drill dialog driven tick by tick under a set clock.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "media/Clock.h"
#include "reference/AlphaDrills.h"

namespace drilltest {

using Element = std::pair<wxString, wxString>;  // name, value as used

// Each value gets the one final character that every course reader drops.
inline void WriteElements(const wxString& path, const std::vector<Element>& elements) {
    FileDB db;
    db.SetFileName(path);
    for (const Element& e : elements) db.AddElement(e.first, e.second + "\n", 0);
    db.WriteFile();
}

// "C07" for consonant 7 with recording "c07.wav"; vowels "V07", "v07.wav".
inline wxString Character(char kind, int index) { return wxString::Format("%c%02d", kind, index); }
inline wxString Recording(char kind, int index) {
    return wxString::Format("%c%02d.wav", char(kind - 'A' + 'a'), index);
}

// A consonant file laid out as the lesson reads it (the drills skip the
// lesson's own keys), or a vowel file.
inline void WriteConsonants(const guitest::TempDir& dir, int count, bool withRecordings = true) {
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back({"THAI_CHARACTER", Character('C', i)});
        elements.push_back({"DICTIONARY_ORDER", wxString::Format("%d", i + 1)});
        elements.push_back({"PRONOUNCIATION", Recording('C', i)});
        elements.push_back({"CHARACTER_CLASS", "Middle"});
        elements.push_back({"SYLLABLE_BEGIN", "k"});
        elements.push_back({"SYLLABLE_END", "k"});
        if (withRecordings) dir.Write(Recording('C', i), "RIFF");
    }
    WriteElements(dir.Path() + "/thaiAlphabet.lzq", elements);
}

inline void WriteVowels(const guitest::TempDir& dir, int count, bool withRecordings = true) {
    std::vector<Element> elements;
    for (int i = 0; i < count; ++i) {
        elements.push_back({"THAI_CHARACTER", Character('V', i)});
        elements.push_back({"DICTIONARY_ORDER", wxString::Format("%d", i + 1)});
        elements.push_back({"THAI_CON_CHAR", "X"});
        elements.push_back({"ENGLISH_SOUND", "a"});
        elements.push_back({"PRONOUNCIATION", Recording('V', i)});
        if (withRecordings) dir.Write(Recording('V', i), "RIFF");
    }
    WriteElements(dir.Path() + "/thaiVowels.lzq", elements);
}

// The index of a character written above ("C07" -> 7).
inline int IndexOf(const wxString& character) {
    long index = -1;
    character.Mid(1).ToLong(&index);
    return int(index);
}

// Owns the clock, the fake player and the dialog; the data folder is `dir`.
class DrillTest : public testing::Test {
protected:
    void SetUp() override {
        dataFilesPath = dir.Path();
        SetClockForTesting([this] { return now; });
    }
    void TearDown() override {
        if (drills) drills->Destroy();
        guitest::Pump();
        SetClockForTesting({});
        dataFilesPath.clear();
    }

    AlphaDrills* Open() {
        drills = new AlphaDrills(nullptr);
        return drills;
    }

    // One tick of the dialog's own drill timer, as a real tick arrives.
    void Tick() { guitest::Tick(drills->Timer()); }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Tick();
    }
    void PressStartPause() { guitest::Press(drills, AlphaDrills::ID_STARTPAUSE37); }
    void Choose(int skill, int delay, int set) {
        drills->SkillBox()->SetSelection(skill);
        drills->DelayBox()->SetSelection(delay);
        drills->CharacterSetBox()->SetSelection(set);
    }
    wxString Display() const {
        return static_cast<wxTextCtrl*>(drills->FindWindow(AlphaDrills::ID_DRILLDISPLAY))->GetValue();
    }
    wxString Label() const { return drills->FindWindow(AlphaDrills::ID_STARTPAUSE37)->GetLabel(); }
    bool ChoicesEnabled() const {
        return drills->SkillBox()->IsEnabled() && drills->DelayBox()->IsEnabled() &&
               drills->CharacterSetBox()->IsEnabled();
    }
    bool ChoicesDisabled() const {
        return !drills->SkillBox()->IsEnabled() && !drills->DelayBox()->IsEnabled() &&
               !drills->CharacterSetBox()->IsEnabled();
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : fake.Calls()) n += c == call;
        return n;
    }
    std::vector<std::string> Loads() const {
        std::vector<std::string> loads;
        for (const std::string& c : fake.Calls())
            if (c.rfind("load ", 0) == 0) loads.push_back(c.substr(5));
        return loads;
    }

    // Runs the drill (recordings end at once) until `draws` more characters
    // have been drawn, one second per tick; returns their kinds and records.
    std::vector<const drillListEntry*> RunDraws(int draws, std::vector<int>* kinds = nullptr) {
        std::vector<const drillListEntry*> drawn;
        for (int guard = 0; int(drawn.size()) < draws && guard < 100 * draws + 100; ++guard) {
            const bool drawing = drills->GetDrillStep() == 1;
            Tick();
            fake.Finish();
            ++now;
            if (drawing && drills->GetDrillStep() == 2) {
                drawn.push_back(drills->CurrentCharacter());
                if (kinds) kinds->push_back(drills->GetDrillKind());
            }
        }
        EXPECT_EQ(int(drawn.size()), draws);
        return drawn;
    }

    guitest::TempDir dir;
    guitest::FakePlayer fake;  // outlives the dialog: declared before it goes
    time_t now = 1000000;
    AlphaDrills* drills = nullptr;
};

}  // namespace drilltest
