#include "app/core/InstallSettings.h"

#include <wx/confbase.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <climits>
#include <cstring>
#include <string>

#include "content/Globals.h"
#include "content/Paths.h"
#include "content/RegularFile.h"

const wxString kInstanceName = "Velmorandix";

wxString XdgFolder(const char* variable, const wxString& fallback) {
    // A relative folder would follow the working directory: two starts from
    // two folders would find two settings files and take two locks.
    wxString value;
    if (wxGetEnv(variable, &value) && wxIsAbsolutePath(value)) return value;
    return fallback;
}

wxString SettingsFilePath() {
    return JoinPath(XdgFolder("XDG_CONFIG_HOME", JoinPath(wxGetHomeDir(), ".config")), "Velmorandix.conf");
}

namespace {

// The longest settings line looked at: a key, "=", and a value as long as a
// path can be, written with quotes and escapes. Longer lines are passed over
// as they stream by, so no line of any length is held whole.
const size_t kLongestLine = 2 * PATH_MAX + 64;

struct SettingsValue {
    RegularFileOpen file = RegularFileOpen::missing;
    bool usable = false;
    wxString value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// A value as the toolkit's settings files write it: an optional pair of
// quotes around it, and the escapes \n, \r, \t, \\ and \" inside it.
wxString Unescape(const wxString& text) {
    wxString out;
    auto it = text.begin();
    const bool quoted = it != text.end() && *it == '"';
    if (quoted) ++it;
    for (; it != text.end(); ++it) {
        if (*it == '\\') {
            if (++it == text.end()) break;
            switch ((*it).GetValue()) {
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '"':
                    out += '"';
                    break;
                default:
                    break;
            }
        } else if (!(quoted && *it == '"')) {
            out += *it;
        }
    }
    return out;
}

wxString LineText(const std::string& bytes) {
    const wxString text = wxString::FromUTF8(bytes);
    return text.empty() && !bytes.empty() ? wxString(bytes.data(), wxConvISO8859_1, bytes.size()) : text;
}

// One line of the file, with `cut` when it was longer than kLongestLine and
// only its start was kept. Lines that are not "key = value" (an empty key, no
// "=") are passed over, and so is everything below the first group header.
void TakeLine(std::string& line, bool cut, bool& inGroup, SettingsValue& result) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (start == line.size() || line[start] == '#' || line[start] == ';') return;
    if (line[start] == '[') {
        inGroup = true;
        return;
    }
    const size_t equals = line.find('=', start);
    if (inGroup || equals == std::string::npos) return;
    size_t keyEnd = equals;
    while (keyEnd > start && IsBlank(line[keyEnd - 1])) --keyEnd;
    if (line.compare(start, keyEnd - start, "InstallPath") != 0 || keyEnd == start) return;
    size_t valueStart = equals + 1;
    while (valueStart < line.size() && IsBlank(line[valueStart])) ++valueStart;
    result.usable = false;
    result.value.clear();
    if (cut) return;  // longer than any path: as if missing
    // A NUL byte would end the path early wherever it is used: as if missing.
    if (line.find('\0', valueStart) != std::string::npos) return;
    const wxString value = wxExpandEnvVars(Unescape(LineText(line.substr(valueStart))));
    if (value.utf8_string().size() >= PATH_MAX) return;
    // No folder at all, as a learner who clears the value to go back to the
    // default means it.
    if (value.find_first_not_of(" \t\r\n\v\f") == wxString::npos) return;
    result.usable = true;
    result.value = value;
}

SettingsValue ReadSettings(const wxString& path) {
    SettingsValue result;
    StepReader file(path, kSettingsBound);
    result.file = file.Opened();
    if (result.file != RegularFileOpen::opened) return result;
    std::string line;
    bool cut = false;
    bool inGroup = false;
    if (file.Hold(3) && std::memcmp(file.Data(), "\xEF\xBB\xBF", 3) == 0) file.Take(3);  // a byte-order mark
    while (file.Hold(1)) {
        const char* bytes = file.Data();
        const size_t got = file.Held();
        for (size_t i = 0; i < got; ++i) {
            const char c = bytes[i];
            if (c == '\n') {
                TakeLine(line, cut, inGroup, result);
                line.clear();
                cut = false;
            } else if (line.size() < kLongestLine) {
                line += c;
            } else {
                cut = true;
            }
        }
        file.Take(got);
    }
    // A line the bound cut is not read: its value would be cut short.
    if ((!line.empty() || cut) && !file.Cut()) TakeLine(line, cut, inGroup, result);
    return result;
}

}  // namespace

wxString BundledInstallPath(const wxString& programFile) {
    wxFileName folder = wxFileName::DirName(wxFileName(programFile).GetPath());
    if (folder.GetDirCount() == 0) return wxString();
    folder.RemoveLastDir();
    folder.AppendDir("share");
    folder.AppendDir("velmorandix");
    const wxString path = folder.GetPath();
    return wxFileName::DirExists(path) ? path : wxString();
}

wxString ReadInstallPath(const wxString& programFile) {
    const wxString file = SettingsFilePath();
    const SettingsValue setting = ReadSettings(file);
    if (setting.usable) return setting.value;
    // What an installer would have written: the folder installed with the program.
    const wxString bundled = BundledInstallPath(programFile);
    if (!bundled.empty()) return bundled;
    if (setting.file == RegularFileOpen::missing)
        wxLogError(
            "Can't read value of 'InstallPath': settings file '%s' not found. Set InstallPath in it to the "
            "installation folder.",
            file);
    else
        wxLogError("Can't read value of 'InstallPath' from '%s'. Set InstallPath in it to the installation folder.",
                   file);
    return wxString();
}

wxString ReadInstallPath() { return ReadInstallPath(wxStandardPaths::Get().GetExecutablePath()); }

void DerivePaths() {
    dataFilesPath = JoinPath(installPath, "datafiles");
    helpFilesPath = JoinPath(installPath, "helpfiles");
}

wxString LockFolder() {
    return XdgFolder("XDG_RUNTIME_DIR", XdgFolder("XDG_CACHE_HOME", JoinPath(wxGetHomeDir(), ".cache")));
}
