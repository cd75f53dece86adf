// Reading and walking a large element file through FileDB, beside a plain
// loop that reads the same file and only decodes its strings.
#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "content/FileDB.h"

namespace {

// The generator checks this only after each whole unit, so the file ends up to one unit (8
// chapters of 20 items) past 50 MB.
const size_t kTargetBytes = 50u * 1024 * 1024;

// Course-like content: unit headers, chapters with notes, items with Thai
// text, phonics, meanings, notes and recording names, written by FileDB.
wxString MakeFile() {
    const wxString path = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/velmorbench");
    const wxString thai[] = {wxString::FromUTF8("สวัสดีครับ"), wxString::FromUTF8("ขอบคุณมาก"),
                             wxString::FromUTF8("คุณชื่ออะไร"), wxString::FromUTF8("ผมไม่เข้าใจภาษาไทย"),
                             wxString::FromUTF8("ห้องน้ำอยู่ที่ไหน")};
    const wxString notes =
        "Polite particles close most sentences; the tone of each syllable follows from its consonant class, "
        "its vowel length and its final sound.\n";
    FileDB db;
    db.SetFileName(path);
    size_t bytes = 0;
    auto add = [&](const wxString& name, const wxString& value) {
        db.AddElement(name, value, 0);
        // An estimate of the bytes on disk. It counts two 4-byte length prefixes and a 17-byte
        // "[ELEMENT_BEGIN] " header with its line feed, plus the name and value in UTF-8. For
        // example, ENGLISH_PHONICS (15 bytes) with "sa-wat-dee khrap\n" (17 bytes) counts
        // 8+17+15+17 = 57.
        bytes += 8 + 17 + name.utf8_str().length() + value.utf8_str().length();
    };
    for (int unit = 1; bytes < kTargetBytes; ++unit) {
        add("UNIT_NUMBER", wxString::Format("%d\n", unit));
        add("UNIT_NAME", wxString::Format("Unit %d: everyday phrases\n", unit));
        for (int chapter = 1; chapter <= 8; ++chapter) {
            add("CHAPTER_NUMBER", wxString::Format("%d\n", chapter));
            add("CHAPTER_NAME", wxString::Format("Chapter %d\n", chapter));
            add("CHAPTER_NOTES", notes + notes + notes);
            for (int item = 0; item < 20; ++item) {
                add(kBeginElementData, wxString());
                add("THAI_STRING", thai[item % 5] + "\n");
                add("ENGLISH_PHONICS", "sa-wat-dee khrap\n");
                add("ENGLISH_DEFINITION", "hello (said by a man)\n");
                add("ENGLISH_NOTES", "used at any time of day\n");
                // The recording name is the only item text that differs per unit, chapter and
                // item, so not every item's values are identical.
                add("PRONOUNCIATION_FILE", wxString::Format("u%02dc%02di%02d.wav\n", unit, chapter, item));
                add(kEndElementData, wxString());
            }
        }
    }
    db.WriteFile();
    return path;
}

const wxString& BenchFile() {
    // The path is made on the first call only; main calls this before the runs, so the 50 MB write
    // is never timed.
    static const wxString path = MakeFile();
    return path;
}

int64_t FileSize() { return int64_t(wxFileName::GetSize(BenchFile()).GetValue()); }

void FileDBReadAndWalk(benchmark::State& state) {
    size_t elements = 0;
    for (auto _ : state) {
        FileDB db;
        db.SetFileName(BenchFile());
        db.ReadFile();
        wxString name, value;
        // The walk protocol: GetFirstElement, then GetNextElement until it returns false, with
        // each call filling both name and value.
        for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
            benchmark::DoNotOptimize(value.length());
            ++elements;
        }
    }
    // Reporting iterations times file size makes the library add the bytes_per_second counter that
    // RatioReporter collects.
    state.SetBytesProcessed(int64_t(state.iterations()) * FileSize());
    // Elements are summed over every iteration, so dividing by the iteration count gives the
    // elements of one read.
    state.counters["elements"] = double(elements) / double(state.iterations());
}

// The unit list's read: the same file visited, only four names decoded.
void FileDBVisitWanted(benchmark::State& state) {
    const std::vector<wxString> wanted = {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME"};
    size_t elements = 0;
    for (auto _ : state) {
        FileDB db;
        db.SetFileName(BenchFile());
        // Only elements whose names are in the list reach the callback, and the callback decodes
        // just those from their raw bytes.
        db.VisitFileWanted(wanted, [&elements](int, const char* text, size_t length) {
            benchmark::DoNotOptimize(DecodeElementValue(text, length).length());
            ++elements;
        });
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FileSize());
    state.counters["elements"] = double(elements) / double(state.iterations());
}

void RawReadAndDecode(benchmark::State& state) {
    size_t strings = 0;
    for (auto _ : state) {
        std::vector<char> bytes;
        // If the file cannot be opened, the buffer stays empty and the decode loop below counts no
        // strings.
        if (FILE* f = std::fopen(BenchFile().fn_str(), "rb")) {
            char chunk[65536];
            size_t got;
            while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
            std::fclose(f);
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
        size_t left = bytes.size();
        // Each string is a 4-byte little-endian length followed by that many bytes; for example,
        // bytes 11 00 00 00 give a count of 17.
        while (left >= 4) {
            const uint32_t count = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
            // A length running past the end of the buffer stops the walk instead of reading beyond
            // it; left is at least 4 here, so left - 4 cannot wrap.
            if (count > left - 4) break;
            const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(p + 4), count);
            benchmark::DoNotOptimize(text.length());
            p += 4 + count;
            left -= 4 + count;
            ++strings;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FileSize());
    state.counters["strings"] = double(strings) / double(state.iterations());
}

BENCHMARK(FileDBReadAndWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RawReadAndDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FileDBVisitWanted)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Prints as usual, and keeps each run's throughput for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Tabular console output without colour codes.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            // Only plain iteration runs are kept, so mean or median rows from repetitions do not
            // overwrite them.
            if (run.run_type == Run::RT_Iteration && it != run.counters.end())
                throughput[run.benchmark_name()] = it->second.value;
        }
    }
    std::map<std::string, double> throughput;
};

}  // namespace

int main(int argc, char** argv) {
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    BenchFile();  // generated once, outside the timed loops
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Keys are full benchmark names, which carry the min_time suffix; a missing name reads as 0,
    // and the ratio line is then skipped.
    const double filedb = reporter.throughput["FileDBReadAndWalk/min_time:2.000"];
    const double raw = reporter.throughput["RawReadAndDecode/min_time:2.000"];
    // Both must have run, because a filter may leave one out.
    if (filedb > 0 && raw > 0)
        std::printf("FileDB %.1f MB/s, raw loop %.1f MB/s, ratio %.2f (goal >= 0.70)\n", filedb / 1e6, raw / 1e6,
                    filedb / raw);
    // The file was made by CreateTempFileName in the temporary folder and is removed here after
    // all runs.
    wxRemoveFile(BenchFile());
    benchmark::Shutdown();
    return 0;
}
