#pragma once

// Collects what the code under test logs, instead of printing it.
#include <wx/log.h>

#include <vector>

namespace contenttest {

class CapturedLog : public wxLog {
public:
    CapturedLog() : previous(wxLog::SetActiveTarget(this)) {}
    ~CapturedLog() override { wxLog::SetActiveTarget(previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<wxString> lines;

protected:
    void DoLogTextAtLevel(wxLogLevel, const wxString& text) override { lines.push_back(text); }

private:
    wxLog* previous;
};

}  // namespace contenttest
