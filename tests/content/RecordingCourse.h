#pragma once

// The course's recordings as the compiler lists them, from the same sources
// the build compiles: each file with its Thai text and its phonics.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace recording {

const std::string kData = VELMOR_STAGE_DATAFILES;
const std::string kSource = std::string(VELMOR_SOURCE_DIR) + "/course";

inline int Shell(const std::string& command) { return std::system(command.c_str()); }

struct Listed {
    std::string file, thai, phonemic;
};

inline const std::vector<Listed>& CourseRecordings() {
    static const std::vector<Listed> listed = [] {
        std::vector<Listed> out;
        contenttest::TempFolder dir;
        const std::string root = dir.path.utf8_string();
        std::string command =
            "'" + std::string(VELMOR_COURSEC) + "' --recordings '" + root + "/list.tsv' '" + root + "'";
        for (const char* src : {"units/Unit01.txt", "units/Unit02.txt", "units/Unit04.txt", "units/UnitC01.txt",
                                "reference/thaiAlphabet.txt", "reference/thaiVowels.txt", "reference/thaiTones.txt"})
            command += " '" + kSource + "/" + src + "'";
        if (Shell(command) != 0) return out;
        std::ifstream list(root + "/list.tsv");
        std::string line;
        while (std::getline(list, line)) {
            std::istringstream fields(line);
            Listed l;
            std::string input;
            std::getline(fields, l.file, '\t');
            std::getline(fields, input, '\t');
            std::getline(fields, l.thai, '\t');
            std::getline(fields, l.phonemic, '\t');
            out.push_back(l);
        }
        return out;
    }();
    return listed;
}

}  // namespace recording
