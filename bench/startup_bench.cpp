// Start-up to the main window's first idle event, with a course of 198 unit
// files, against a bare frame of the same size, in one run: in this process,
// and as whole programs (startup_main_window and startup_bare_frame, which
// read the settings file that this program writes); and the same program
// with a terabyte unit file, or a terabyte settings file.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchCourse.h"
#include "app/MainFrame.h"
#include "app/StartUp.h"
#include "app/core/InstallSettings.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/UnitList.h"

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

wxString g_root;

void WriteText(const wxString& path, const std::string& text) {
    wxFile file(path, wxFile::write);
    file.Write(text.data(), text.size());
}

// The generated course of BenchCourse.h, with a help book and the icon.
void WriteCourse(const wxString& root) {
    const wxString help = JoinPath(root, "helpfiles");
    wxFileName::Mkdir(help, 0700, wxPATH_MKDIR_FULL);
    benchcourse::WriteUnits(JoinPath(root, "datafiles"));
    WriteText(JoinPath(help, "VelmorandixHelp.hhp"),
              "[OPTIONS]\nCharset=UTF-8\nContents file=contents.hhc\nTitle=Velmorandix Help\n"
              "Default topic=intro.html\n\n[FILES]\nintro.html\n");
    WriteText(JoinPath(help, "contents.hhc"),
              "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Introduction\">"
              "<param name=\"Local\" value=\"intro.html\"></object></ul></body></html>\n");
    WriteText(JoinPath(help, "intro.html"), "<html><body><p>Welcome.</p></body></html>\n");
    const wxString icon = wxFileName(VELMOR_STAGE_DATAFILES).GetPath() + "/Velmorandix.ico";
    if (wxFileExists(icon)) wxCopyFile(icon, JoinPath(root, "Velmorandix.ico"));
}

// Runs the event loop until `frame` has had its first idle event.
void RunToFirstIdle(wxFrame* frame) {
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    bool idle = false;
    frame->Bind(wxEVT_IDLE, [&](wxIdleEvent& event) {
        event.Skip();
        if (!idle) {
            idle = true;
            loop.Exit();
        }
    });
    loop.Run();
}

void DestroyAndSettle(wxFrame* frame) {
    frame->Destroy();
    wxTheApp->ProcessIdle();
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

void BM_MainWindowStartUp(benchmark::State& state) {
    for (auto _ : state) {
        startup::PrepareProgram();
        MainFrame* frame = startup::OpenMainFrame();
        RunToFirstIdle(frame);
        state.PauseTiming();
        DestroyAndSettle(frame);
        state.ResumeTiming();
    }
}

void BM_BareFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare", wxDefaultPosition, wxSize(800, 600),
                                  wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        frame->Show(true);
        RunToFirstIdle(frame);
        state.PauseTiming();
        DestroyAndSettle(frame);
        state.ResumeTiming();
    }
}

// The unit list alone: the part of start-up that grows with the course.
void BM_UnitListOnly(benchmark::State& state) {
    dataFilesPath = JoinPath(g_root, "datafiles");
    for (auto _ : state) {
        BuildUnitList(dataFilesPath);
        state.PauseTiming();
        FreeUnitList();
        state.ResumeTiming();
    }
}

// One unit file of about 200 MB, written string by string, in a folder of
// its own: a realistic one (520 000 items), or one whose UNIT_NAME is the
// 200 MB.
void PutString(FILE* f, const std::string& text) {
    const uint32_t n = uint32_t(text.size());
    const unsigned char count[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                    static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    std::fwrite(count, 1, 4, f);
    std::fwrite(text.data(), 1, text.size(), f);
}
void PutPair(FILE* f, const std::string& name, const std::string& value) {
    PutString(f, "[ELEMENT_BEGIN] " + name + "\n");
    PutString(f, value + "\n");
}

wxString LargeUnitFolder(bool hugeName) {
    const wxString folder = JoinPath(g_root, hugeName ? "huge-name" : "large-unit");
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    FILE* f = std::fopen(JoinPath(folder, "Unit01.lzq").fn_str(), "wb");
    if (!f) return folder;
    PutPair(f, "UNIT_NUMBER", "1");
    if (hugeName) {
        PutString(f, "[ELEMENT_BEGIN] UNIT_NAME\n");
        const uint32_t n = 200u << 20;
        const unsigned char count[4] = {0, 0, static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
        std::fwrite(count, 1, 4, f);
        const std::string block(1 << 20, 'u');
        for (int i = 0; i < 200; ++i) std::fwrite(block.data(), 1, block.size(), f);
        PutPair(f, "CHAPTER_NUMBER", "1");
        PutPair(f, "CHAPTER_NAME", "One");
    } else {
        PutPair(f, "UNIT_NAME", "A large unit");
        const std::string thai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5";
        for (int chapter = 1, item = 0; item < 520000; ++chapter) {
            PutPair(f, "CHAPTER_NUMBER", std::to_string(chapter));
            PutPair(f, "CHAPTER_NAME", "Chapter number " + std::to_string(chapter));
            PutPair(f, "CHAPTER_NOTES", "Some notes about this chapter, a line or two long.");
            for (int i = 0; i < 100 && item < 520000; ++i, ++item) {
                PutPair(f, "BEGINELEMENTDATA", "");
                PutPair(f, "THAI_STRING", thai);
                PutPair(f, "ENGLISH_PHONICS", "sa-wat-dee");
                PutPair(f, "ENGLISH_DEFINITION", "hello (said by anyone)");
                PutPair(f, "ENGLISH_NOTES", "a greeting for any time of day");
                PutPair(f, "PRONOUNCIATION_FILE", "u01c" + std::to_string(chapter) + "i" + std::to_string(i) + ".wav");
                PutPair(f, "ENDELEMENTDATA", "");
            }
        }
    }
    std::fclose(f);
    return folder;
}

// The unit list over one such file, with the process's peak memory so far.
void UnitListOfLargeFile(benchmark::State& state, bool hugeName) {
    const wxString folder = LargeUnitFolder(hugeName);
    state.counters["file_MB"] = double(wxFileName::GetSize(JoinPath(folder, "Unit01.lzq")).GetValue()) / 1e6;
    for (auto _ : state) {
        BuildUnitList(folder);
        state.PauseTiming();
        FreeUnitList();
        state.ResumeTiming();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

void BM_UnitListHugeName(benchmark::State& state) { UnitListOfLargeFile(state, true); }
void BM_UnitListLargeUnit(benchmark::State& state) { UnitListOfLargeFile(state, false); }

// Whole programs, from process start to exit after the first idle event:
// the same start-up code against a bare frame, each a program of its own
// beside this one. VELMOR_STARTUP_BEFORE may name the main-window program of
// an earlier build, timed in the same run.
wxString g_programFolder;

void RunProgram(benchmark::State& state, const wxString& program) {
    if (!wxFileExists(program)) {
        state.SkipWithError("helper program missing");
        return;
    }
    const auto childCpuMs = [] {
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    };
    const double cpuBefore = childCpuMs();
    std::vector<double> runs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const long code = wxExecute(program, wxEXEC_SYNC | wxEXEC_NOEVENTS);
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (code != 0) {
            state.SkipWithError("helper program failed");
            return;
        }
    }
    // The programs' own processor time, which this process's clock misses.
    if (state.iterations() > 0) state.counters["cpu_ms"] = (childCpuMs() - cpuBefore) / double(state.iterations());
    // Each run's own figure, so that runs slowed by the machine show apart.
    if (!runs.empty()) {
        std::sort(runs.begin(), runs.end());
        state.counters["min_ms"] = runs.front();
        state.counters["median_ms"] = runs[runs.size() / 2];
    }
}

void WriteInstallPath(const wxString& root) {
    wxFile settings(SettingsFilePath(), wxFile::write);
    const std::string text = ("InstallPath=" + root + "\n").utf8_string();
    settings.Write(text.data(), text.size());
}

void BM_ProgramBareFrame(benchmark::State& state) {
    RunProgram(state, JoinPath(g_programFolder, "startup_bare_frame"));
}
void BM_ProgramMainWindow(benchmark::State& state) {
    RunProgram(state, JoinPath(g_programFolder, "startup_main_window"));
}
// The same program on the bundled sample course, as a learner starts it.
void BM_ProgramMainWindowSampleCourse(benchmark::State& state) {
    WriteInstallPath(wxFileName(VELMOR_STAGE_DATAFILES).GetPath());
    RunProgram(state, JoinPath(g_programFolder, "startup_main_window"));
    WriteInstallPath(g_root);
}
void BM_ProgramMainWindowBefore(benchmark::State& state) { RunProgram(state, wxGetenv("VELMOR_STARTUP_BEFORE")); }

// A file of `head`, then zeros up to `size` bytes: sparse, so a terabyte
// costs no disk.
bool WriteSparse(const wxString& path, const std::string& head, uint64_t size) {
    {
        wxFile file(path, wxFile::write);
        if (!file.IsOpened() || file.Write(head.data(), head.size()) != head.size()) return false;
    }
    return ::truncate(path.fn_str(), off_t(size)) == 0;
}

const uint64_t kTerabyte = uint64_t(1) << 40;

// The same start with one unit file of the course a terabyte long: that
// unit's first 2,000 bytes, then zeros (an empty string every four bytes).
void BM_ProgramMainWindowTerabyteUnit(benchmark::State& state) {
    const wxString unit = JoinPath(JoinPath(g_root, "datafiles"), "UnitC99.lzq");
    const wxString aside = unit + ".whole";
    std::string head(2000, '\0');
    {
        wxFile whole(unit);
        if (!whole.IsOpened() || whole.Read(&head[0], head.size()) != ssize_t(head.size())) {
            state.SkipWithError("course unit missing");
            return;
        }
    }
    if (!wxRenameFile(unit, aside) || !WriteSparse(unit, head, kTerabyte)) {
        state.SkipWithError("sparse unit file not made");
        return;
    }
    RunProgram(state, JoinPath(g_programFolder, "startup_main_window"));
    wxRemoveFile(unit);
    wxRenameFile(aside, unit);
}

// The same start with a settings file a terabyte long: its InstallPath line,
// then zeros.
void BM_ProgramMainWindowTerabyteSettings(benchmark::State& state) {
    if (!WriteSparse(SettingsFilePath(), ("InstallPath=" + g_root + "\n").utf8_string(), kTerabyte)) {
        state.SkipWithError("sparse settings file not made");
        return;
    }
    RunProgram(state, JoinPath(g_programFolder, "startup_main_window"));
    wxRemoveFile(SettingsFilePath());
    WriteInstallPath(g_root);
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_MainWindowStartUp)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnitListOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_UnitListHugeName)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnitListLargeUnit)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProgramBareFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ProgramMainWindow)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ProgramMainWindowSampleCourse)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ProgramMainWindowTerabyteUnit)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_ProgramMainWindowTerabyteSettings)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    char home[] = "/tmp/velmorbenchXXXXXX";
    if (!mkdtemp(home)) return 2;
    const wxString h = home;
    for (const char* sub : {"/config", "/cache", "/runtime"}) wxFileName::Mkdir(h + sub, 0700);
    wxSetEnv("HOME", h);
    wxSetEnv("XDG_CONFIG_HOME", h + "/config");
    wxSetEnv("XDG_CACHE_HOME", h + "/cache");
    wxSetEnv("XDG_RUNTIME_DIR", h + "/runtime");
    g_root = h + "/install";
    WriteCourse(g_root);

    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->CallOnInit();
    wxLog::SetActiveTarget(new wxLogStderr);
    WriteInstallPath(g_root);
    g_programFolder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    if (wxGetenv("VELMOR_STARTUP_BEFORE"))
        benchmark::RegisterBenchmark("BM_ProgramMainWindowBefore", BM_ProgramMainWindowBefore)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(3.0)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    startup::ReleaseProgram();
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(h, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
