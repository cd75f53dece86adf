// The course compiler: readable UTF-8 course sources -> element files.
//
//   velmor_coursec [--recordings LIST] OUTDIR SOURCE...
//
// Each SOURCE (e.g. Unit01.txt) becomes OUTDIR/Unit01.lzq. With --recordings,
// LIST receives one line per recording the sources name:
// "file<TAB>speech engine input<TAB>thai text<TAB>phonemic form".
//
// Source syntax, one element per line:
//   # comment                  ignored, as are blank lines
//   KEY: value                 one element; the value is trimmed
//   KEY: <<                    a multi-line value up to a line holding ">>";
//                              its paragraphs (split by blank lines) are
//                              joined into one line each, list items ("- ",
//                              "1. ") kept on lines of their own
//   {   and   }                open and close one item (the two marker elements)
// A recording key (PRONOUNCIATION_FILE, PRONOUNCIATION, SAMPLES_FILE,
// TONEMARK_PRONOUNCIATION_FILE) may end in " | thai text | phonemic form":
// the words its recording speaks and how they sound, in the spelling of
// ENGLISH_PHONICS. Without the thai text the recording speaks the last
// THAI_STRING or THAI_CHARACTER before it; without the phonemic form, the
// ENGLISH_PHONICS of its item.
#include <wx/string.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Phonemic.h"
#include "content/FileDB.h"

namespace {

// Thrown by the parser and by the checks in main; main catches it, removes the sources' element
// files and prints "where: what" before returning 1.
struct CompileError {
    std::string where;  // "file:line"
    std::string what;
};

// One element of an element file; marker elements are the item begin and end elements that '{' and
// '}' produce, and their value stays empty.
struct Element {
    std::string name;
    std::string value;  // without the final line feed; markers hold ""
    bool marker = false;
};

// One recording a source names, kept in one list across all sources. phonemic may be filled only
// at the item's '}', engine only in main by ToEngineInput. phonemicWhere is the line the phonemic
// form came from, so an unreadable form is reported there, while where is the recording key's own
// line.
struct Recording {
    std::string file;
    std::string text;      // the Thai words
    std::string phonemic;  // how they sound, in the course's phonics
    std::string phonemicWhere;
    std::string engine;  // the phonemic form as the speech engine's input
    std::string where;
};

constexpr std::array<const char*, 4> kRecordingKeys = {"PRONOUNCIATION_FILE", "PRONOUNCIATION", "SAMPLES_FILE",
                                                       "TONEMARK_PRONOUNCIATION_FILE"};

bool IsRecordingKey(const std::string& key) {
    for (const char* k : kRecordingKeys)
        if (key == k) return true;
    return false;
}

// Strips spaces, tabs and carriage returns at both ends but not line feeds; a line of blanks only
// gives "".
std::string Trim(const std::string& s) {
    const char* ws = " \t\r";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Checks one line as strict UTF-8 of one to four bytes per code point. A lone continuation byte or
// a byte of 0xF8 and above fails the lead-byte tests, and for example C0 80 decodes to 0 with one
// continuation byte and is rejected as overlong.
bool ValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (size_t k = 1; k <= n; ++k) {
            // The continuation byte would lie past the end, so the sequence is cut short.
            if (i + k >= s.size()) return false;
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the Unicode range.
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// "- item", "* item", "1. item" or "1) item".
bool IsListItem(const std::string& trimmed) {
    if (trimmed.size() >= 2 && (trimmed[0] == '-' || trimmed[0] == '*') && trimmed[1] == ' ') return true;
    size_t digits = 0;
    while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9') ++digits;
    // digits + 1 < size makes sure a character follows the '.' or ')': "12." alone is no item, "1)
    // x" is one.
    return digits > 0 && digits + 1 < trimmed.size() && (trimmed[digits] == '.' || trimmed[digits] == ')') &&
           trimmed[digits + 1] == ' ';
}

// The boxes that show a block wrap it themselves: each paragraph becomes one
// line, each list item one line, and one blank line stays between paragraphs.
std::string JoinParagraphs(const std::vector<std::string>& lines) {
    // For the lines "a", "b", "", "- x", "- y" the result is "a b\n\n- x\n- y". A line after a
    // list item that is not itself an item joins that item, and blank lines before the first text
    // add nothing, since blankBefore is only set inside a paragraph.
    std::string out;
    bool inParagraph = false;
    bool blankBefore = false;
    for (const std::string& line : lines) {
        const std::string t = Trim(line);
        if (t.empty()) {
            if (inParagraph) blankBefore = true;
            inParagraph = false;
            continue;
        }
        if (inParagraph && !IsListItem(t)) {
            out += ' ' + t;
            continue;
        }
        if (!out.empty()) out += blankBefore ? "\n\n" : "\n";
        out += t;
        inParagraph = true;
        blankBefore = false;
    }
    return out;
}

// A recording is played from the data folder by its plain name.
bool IsPlainWavName(const std::string& name) {
    // Needs at least one character before ".wav", and the suffix is matched case-sensitively, so
    // "x.WAV" is refused.
    if (name.size() < 5 || name.compare(name.size() - 4, 4, ".wav") != 0) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos && name[0] != '.';
}

// Only '/' separates folders here.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Reads one source file; Parse appends its elements to the caller's vector and its recordings to a
// list shared by every source.
class SourceParser {
public:
    // shown_ is the name put before ":line" in every error place.
    explicit SourceParser(std::string path) : path_(std::move(path)), shown_(path_) {}

    void Parse(std::vector<Element>& elements, std::vector<Recording>& recordings) {
        // Opened in binary, so a carriage return before each line feed stays in the line and is
        // stripped by hand below.
        std::ifstream in(path_, std::ios::binary);
        if (!in) throw CompileError{shown_, "cannot open the source"};
        std::string line;
        int lineNo = 0;
        bool inItem = false;
        int itemLine = 0;
        std::string lastThai;
        // An item's recordings without a phonemic form of their own take the
        // item's ENGLISH_PHONICS, wherever in the item it stands.
        std::vector<size_t> itemRecordings;
        std::string itemPhonics, itemPhonicsWhere;
        while (std::getline(in, line)) {
            ++lineNo;
            const std::string where = At(lineNo);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Check(line, where);
            const std::string t = Trim(line);
            // Only a line whose first non-blank character is '#' is a comment; a '#' later on
            // belongs to the value.
            if (t.empty() || t[0] == '#') continue;
            if (t == "{") {
                if (inItem)
                    throw CompileError{where, "item opened inside the item of line " + std::to_string(itemLine)};
                inItem = true;
                itemLine = lineNo;
                lastThai.clear();  // an item's recording speaks that item's words
                itemRecordings.clear();
                itemPhonics.clear();
                // The begin marker is written under the name kBeginElementData holds, with an
                // empty value.
                elements.push_back({kBeginElementData.utf8_string(), "", true});
                continue;
            }
            if (t == "}") {
                if (!inItem) throw CompileError{where, "'}' without an open item"};
                inItem = false;
                // Each recording of the item that had no phonemic form takes the item's last
                // ENGLISH_PHONICS, even one written after the recording, and points its
                // phonemicWhere at that line.
                for (size_t r : itemRecordings) {
                    if (itemPhonics.empty())
                        throw CompileError{recordings[r].where, "no phonemic form for recording '" +
                                                                    recordings[r].file +
                                                                    "' (the item has no ENGLISH_PHONICS)"};
                    recordings[r].phonemic = itemPhonics;
                    recordings[r].phonemicWhere = itemPhonicsWhere;
                }
                itemRecordings.clear();
                elements.push_back({kEndElementData.utf8_string(), "", true});
                continue;
            }
            // Checked on the raw line, after blanks, comments and braces, so an indented '{' or
            // '}' is still accepted.
            if (line[0] == ' ' || line[0] == '\t')
                throw CompileError{where, "unexpected indented line (a value that goes on needs << and >>)"};
            // The first colon splits, so a value may hold colons while a key cannot.
            const size_t colon = line.find(':');
            if (colon == std::string::npos)
                throw CompileError{where, "unknown syntax (expected 'KEY: value', '{', '}' or '# comment')"};
            const std::string key = Trim(line.substr(0, colon));
            if (key.empty()) throw CompileError{where, "empty key"};
            // Marker names are refused as keys, so markers come from braces alone and always pair
            // up.
            if (key == kBeginElementData.utf8_string() || key == kEndElementData.utf8_string())
                throw CompileError{where, "write items with '{' and '}', not " + key};
            if (key.find("[ELEMENT_BEGIN]") != std::string::npos)
                throw CompileError{where, "a key may not hold the header tag"};
            std::string value = Trim(line.substr(colon + 1));
            // A block value bypasses the recording handling below: a recording key given "<<" is
            // stored as a plain element and no Recording is made.
            if (value == "<<") {
                value = ReadBlock(in, lineNo, where);
            } else if (IsRecordingKey(key)) {
                // "a.wav | T | sà-wàt-dii" gives the name "a.wav", the text T and that phonemic
                // form; "a.wav | T" only replaces the text, and with no bar the text is the last
                // THAI_STRING or THAI_CHARACTER since the last '{'.
                std::string text = lastThai, phonemic;
                const size_t bar = value.find('|');
                if (bar != std::string::npos) {
                    text = Trim(value.substr(bar + 1));
                    value = Trim(value.substr(0, bar));
                    const size_t second = text.find('|');
                    if (second != std::string::npos) {
                        phonemic = Trim(text.substr(second + 1));
                        text = Trim(text.substr(0, second));
                        if (phonemic.empty()) throw CompileError{where, "empty phonemic form after the second '|'"};
                    }
                    if (text.empty()) throw CompileError{where, "empty Thai text after '|'"};
                }
                if (!IsPlainWavName(value))
                    throw CompileError{where,
                                       "recording name '" + value +
                                           "' must be a plain file name ending in .wav (letters, digits, _ - .)"};
                if (text.empty()) throw CompileError{where, "no Thai text for recording '" + value + "'"};
                // Outside an item no ENGLISH_PHONICS can be supplied later, so the form must be
                // written on the line.
                if (phonemic.empty() && !inItem)
                    throw CompileError{
                        where, "no phonemic form for recording '" + value + "' (write '| thai text | phonemic form')"};
                // Fields in order: file, text, phonemic, phonemicWhere, engine, where; engine is
                // filled in main.
                recordings.push_back({value, text, phonemic, where, "", where});
                // An index, not a pointer, because the shared list grows with each later recording
                // and may move its storage.
                if (phonemic.empty()) itemRecordings.push_back(recordings.size() - 1);
            }
            // A later ENGLISH_PHONICS in the same item replaces an earlier one.
            if (key == "ENGLISH_PHONICS" && inItem) {
                itemPhonics = value;
                itemPhonicsWhere = where;
            }
            // Set after the recording handling and also from a block value, so a multi-line Thai
            // string is spoken too.
            if (key == "THAI_STRING" || key == "THAI_CHARACTER") lastThai = value;
            elements.push_back({key, value, false});
        }
        // Reported at the line that opened the item.
        if (inItem) throw CompileError{At(itemLine), "item not closed (missing '}')"};
    }

private:
    std::string At(int lineNo) const { return shown_ + ":" + std::to_string(lineNo); }

    // The NUL test comes first because ValidUtf8 accepts byte 0 as plain ASCII.
    static void Check(const std::string& line, const std::string& where) {
        if (line.find('\0') != std::string::npos) throw CompileError{where, "NUL byte in the source"};
        if (!ValidUtf8(line)) throw CompileError{where, "not valid UTF-8"};
    }

    // Reads lines up to a trimmed ">>", advancing the caller's lineNo so later errors carry the
    // right line. Lines inside are never read as comments, keys or braces, and an unterminated
    // block is reported at the line that opened it.
    std::string ReadBlock(std::ifstream& in, int& lineNo, const std::string& opened) {
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Check(line, At(lineNo));
            if (Trim(line) == ">>") return JoinParagraphs(lines);
            lines.push_back(line);
        }
        throw CompileError{opened, "unterminated block (missing '>>')"};
    }

    std::string path_;
    std::string shown_;
};

// Writes to a temporary name with the process id and renames it over out, so a failed write leaves
// no partial file under the output name. The inner scope ends the FileDB before the rename.
bool WriteElementFile(const std::string& out, const std::vector<Element>& elements) {
    const std::string tmp = out + ".tmp" + std::to_string(getpid());
    {
        FileDB db;
        db.SetFileName(wxString::FromUTF8(tmp));
        for (const Element& e : elements) {
            // Readers drop a value's final character: a line feed suits all of them.
            const wxString value = e.marker ? wxString() : wxString::FromUTF8(e.value + "\n");
            db.AddElement(wxString::FromUTF8(e.name), value, 0);
        }
        if (!db.WriteFile()) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// "src/Unit01.txt" gives "OUT/Unit01.lzq"; dot > 0 keeps a name such as ".x" whole, giving
// ".x.lzq", and a name without a dot just gains the suffix.
std::string OutputName(const std::string& outDir, const std::string& source) {
    std::string base = BaseName(source);
    const size_t dot = base.find_last_of('.');
    if (dot != std::string::npos && dot > 0) base.erase(dot);
    return outDir + "/" + base + ".lzq";
}

// Same temporary-file and rename pattern as the element files; a file that could not be opened
// also fails the flush check.
bool WriteText(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(tmp, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::remove(tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Exit code 2 sets a usage error apart from a compile error, which returns 1.
int Usage() {
    std::cerr << "usage: velmor_coursec [--recordings LIST] OUTDIR SOURCE...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string listPath;
    std::vector<std::string> args;
    // --recordings may stand anywhere and the last one wins; every other argument, including any
    // other dashed one, counts as a positional argument.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--recordings") {
            if (++i >= argc) return Usage();
            listPath = argv[i];
        } else {
            args.push_back(a);
        }
    }
    // At least OUTDIR and one source are required.
    if (args.size() < 2) return Usage();
    const std::string outDir = args[0];
    const std::vector<std::string> sources(args.begin() + 1, args.end());

    // Parse everything first, so one bad source leaves no element file behind.
    std::vector<std::vector<Element>> compiled;
    std::vector<Recording> recordings;
    try {
        for (const std::string& src : sources) {
            // compiled[i] holds the elements of sources[i]; the write loop below relies on this
            // order.
            compiled.emplace_back();
            SourceParser(src).Parse(compiled.back(), recordings);
        }
        // Runs only after every source is parsed, because an item's recordings get their phonemic
        // form at its '}'.
        for (Recording& r : recordings) {
            std::string why;
            if (!phonemic::ToEngineInput(r.phonemic, r.engine, why))
                throw CompileError{r.phonemicWhere, "cannot read the phonemic form '" + r.phonemic + "': " + why};
        }
        // A name may be used many times across all sources if every use speaks the same text and
        // the same engine input. Engine input is compared rather than the written form, so a
        // precomposed á and a followed by a combining acute agree.
        std::map<std::string, const Recording*> seen;
        for (const Recording& r : recordings) {
            auto [it, fresh] = seen.emplace(r.file, &r);
            if (!fresh && (it->second->text != r.text || it->second->engine != r.engine))
                throw CompileError{r.where,
                                   "recording '" + r.file + "' already speaks other words at " + it->second->where};
        }
    } catch (const CompileError& e) {
        // Removes any element file these sources already have in OUTDIR, since none from this run
        // has been written yet.
        for (const std::string& src : sources) std::remove(OutputName(outDir, src).c_str());
        std::cerr << e.where << ": " << e.what << "\n";
        return 1;
    }

    // A write failure stops here; element files written for earlier sources stay in place.
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::string out = OutputName(outDir, sources[i]);
        if (!WriteElementFile(out, compiled[i])) {
            std::cerr << out << ": cannot write the element file\n";
            return 1;
        }
    }
    // One line per distinct file name, in the order first named; duplicates already agree on text
    // and engine input, and the first one's phonemic form is kept.
    if (!listPath.empty()) {
        std::ostringstream list;
        std::map<std::string, bool> written;
        for (const Recording& r : recordings) {
            // The first lookup of a name inserts false, so only its first recording is written.
            if (written[r.file]) continue;
            written[r.file] = true;
            list << r.file << '\t' << r.engine << '\t' << r.text << '\t' << r.phonemic << '\n';
        }
        if (!WriteText(listPath, list.str())) {
            std::cerr << listPath << ": cannot write the recording list\n";
            return 1;
        }
    }
    return 0;
}
