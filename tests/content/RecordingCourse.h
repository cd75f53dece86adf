#pragma once

// The course's recordings as the build lists and speaks them: each file with
// its engine input, its Thai text and its phonics, and every syllable of
// every recording, split once for all recording tests.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SyllableTones.h"

namespace recording {

const std::string kData = VELMOR_STAGE_DATAFILES;
const std::string kSource = std::string(VELMOR_SOURCE_DIR) + "/course";

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

struct Listed {
    std::string file, input, thai, phonemic;
};

// The engine input's tokens, one per syllable ("table/phonemes/tone/ms/flags").
inline std::vector<std::string> Tokens(const std::string& input) {
    std::vector<std::string> out;
    std::istringstream words(input);
    for (std::string t; words >> t;) out.push_back(t);
    return out;
}

// The list the build's course compiler wrote for the recordings it speaks,
// so every source the build globs is measured.
inline std::vector<Listed> ReadList(const std::string& path) {
    std::vector<Listed> out;
    std::ifstream list(path);
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        Listed l;
        std::getline(fields, l.file, '\t');
        std::getline(fields, l.input, '\t');
        std::getline(fields, l.thai, '\t');
        std::getline(fields, l.phonemic, '\t');
        if (!l.file.empty()) out.push_back(l);
    }
    return out;
}

inline const std::vector<Listed>& CourseRecordings() {
    static const std::vector<Listed> listed = ReadList(VELMOR_RECORDING_LIST);
    return listed;
}

// One syllable of a course recording: as written, as the engine is asked
// for it, and where the split heard it.
struct CourseSyllable {
    size_t recording = 0;  // in CourseRecordings()
    syllables::Marked marked;
    std::string token;
    syllables::Heard heard;
};

struct CourseSplit {
    std::vector<CourseSyllable> syllables;
    std::string faults;  // recordings not heard as their number of syllables
};

inline const CourseSplit& SplitCourse() {
    static const CourseSplit split = [] {
        CourseSplit out;
        const std::vector<Listed>& listed = CourseRecordings();
        for (size_t r = 0; r < listed.size(); ++r) {
            const Listed& l = listed[r];
            const std::vector<syllables::Marked> marked = syllables::ReadPhonics(l.phonemic);
            const std::vector<std::string> tokens = Tokens(l.input);
            const syllables::Recording heard = syllables::Split(kData + "/" + l.file, marked.size());
            if (tokens.size() != marked.size()) {
                out.faults += l.file + " (" + l.phonemic + "): " + std::to_string(tokens.size()) +
                              " engine tokens for " + std::to_string(marked.size()) + " syllables\n";
                continue;
            }
            if (heard.syllables.size() != marked.size()) {
                out.faults += l.file + " (" + l.phonemic + "): " + std::to_string(heard.syllables.size()) + " of " +
                              std::to_string(marked.size()) + " syllables heard\n";
                continue;
            }
            for (size_t i = 0; i < marked.size(); ++i)
                out.syllables.push_back({r, marked[i], tokens[i], heard.syllables[i]});
        }
        return out;
    }();
    return split;
}

}  // namespace recording
