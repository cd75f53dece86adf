#pragma once

// Sends this process's stderr to a file while alive, so the toolkit's own
// warnings can be read back.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <wx/string.h>

namespace guitest {

class StderrCapture {
public:
    explicit StderrCapture(const wxString& path) : path(path.utf8_string()) {
        fflush(stderr);
        saved = dup(2);
        FILE* file = fopen(this->path.c_str(), "w");
        dup2(fileno(file), 2);
        fclose(file);
    }
    ~StderrCapture() { Restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        Restore();
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void Restore() {
        if (saved < 0) return;
        fflush(stderr);
        dup2(saved, 2);
        close(saved);
        saved = -1;
    }
    std::string path;
    int saved = -1;
};

}  // namespace guitest
