// Opening every built dialog on the sample course (construct, first paint,
// close) beside an empty dialog of the same size, in one run. The table at
// the end gives each dialog's time as a multiple of its empty twin's.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/radiobox.h>
#include <wx/utils.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/About.h"
#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/ExercisesWizard.h"
#include "chapter/ThaiChapterNotes.h"
#include "chapter/ThaiChapterWork.h"
#include "chapter/ThaiVocabulary.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/testingWizard.h"
#include "widgets/SetupWizard.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

template <class Dialog>
wxDialog* Open(const char* caption) {
    return new Dialog(nullptr, wxID_ANY, caption, wxDefaultPosition, wxSize(400, 300), kDialogStyle);
}

// A wizard opens on its first page, as running it does.
template <class Wizard>
wxDialog* OpenWizard() {
    auto* wizard = new Wizard(nullptr);  // with its own id
    if (wxWizardPage* page = FirstSetupPage(*wizard)) wizard->ShowPage(page);
    return wizard;
}

struct DialogEntry {
    const char* name;
    std::function<wxDialog*()> make;
    mutable int controls = 0;  // windows inside it, counted on the probe
};

// A radio box's buttons are no windows of ours, but the toolkit builds,
// measures and styles each one as a widget of its own (and a radio button
// costs it several times a plain control): they count here.
int CountWindows(const wxWindow* window) {
    int n = 0;
    if (const auto* radio = dynamic_cast<const wxRadioBox*>(window)) n += static_cast<int>(radio->GetCount());
    for (const wxWindow* child : window->GetChildren()) n += 1 + CountWindows(child);
    return n;
}

// Every built dialog, each made as its opener makes it. A new dialog is one
// line here.
const std::vector<DialogEntry>& Dialogs() {
    static const std::vector<DialogEntry> dialogs = {
        {"About", [] { return Open<About>("About Velmorandix"); }},
        {"ThaiLanguageNotes", [] { return Open<ThaiLanguageNotes>("Language Notes"); }},
        {"ThaiAlphabetConsonants", [] { return Open<ThaiAlphabetConsonants>("Thai Alphabet (Consonants)"); }},
        {"ThaiAlphabetVowels", [] { return Open<ThaiAlphabetVowels>("Thai Alphabet (Vowels)"); }},
        {"ThaiTones", [] { return Open<ThaiTones>("Thai Tones"); }},
        {"AlphaDrills", [] { return Open<AlphaDrills>("Alpha Drills"); }},
        {"ThaiChapterWork", [] { return Open<ThaiChapterWork>("Chapter Work"); }},
        {"ThaiChapterNotes", [] { return Open<ThaiChapterNotes>("Chapter Notes"); }},
        {"ThaiVocabulary", [] { return Open<ThaiVocabulary>("Vocabulary (Words, Phrases And Sentences)"); }},
        {"ExercisesListeningAndWriting",
         [] { return Open<ExercisesListeningAndWriting>("Exercises -- Listening And Writing"); }},
        {"ExercisesReadingAndSpeaking",
         [] { return Open<ExercisesReadingAndSpeaking>("Exercises -- Reading And Speaking"); }},
        {"ExercisesRecognitionAndMeaning",
         [] { return Open<ExercisesRecognitionAndMeaning>("Exercises -- Recognition And Meaning"); }},
        {"ExercisesWizard", [] { return OpenWizard<ExercisesWizard>(); }},
        {"testingWizard", [] { return OpenWizard<testingWizard>(); }},
        {"ExamReadingSkills", [] { return Open<ExamReadingSkills>("Thai Reading Skills - Test Question"); }},
        {"ExamHearingSkills", [] { return Open<ExamHearingSkills>("Thai Hearing Skills - Test Question"); }},
        {"ExamWritingSkills", [] { return Open<ExamWritingSkills>("Thai Writing Skills - Test Question"); }},
        {"ExamWritingSkillsReview", [] { return Open<ExamWritingSkillsReview>("Writing Skills Review"); }},
        {"GradeTest", [] { return Open<GradeTest>("Grade Test"); }},
    };
    return dialogs;
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void Settle() {
    for (int round = 0; round < 20; ++round) {
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        if (!wxTheApp->ProcessIdle()) break;
    }
}

// Shows the dialog, runs the event loop until it has painted once, destroys
// it and lets the toolkit free it.
void ShowPaintClose(wxDialog* dialog) {
    bool painted = false;
    dialog->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        wxPaintDC dc(dialog);
        painted = true;
        event.Skip();
    });
    dialog->Show();
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        const wxLongLong end = wxGetLocalTimeMillis() + 5000;
        while (!painted && wxGetLocalTimeMillis() < end) loop.DispatchTimeout(1);
    }
    dialog->Destroy();
    Settle();
    chapterWorkDialogEnabled = false;  // the chapter window sets it while it lives
}

void BM_Open(benchmark::State& state, const DialogEntry* entry) {
    for (auto _ : state) ShowPaintClose(entry->make());
}

void BM_Empty(benchmark::State& state, wxSize size) {
    for (auto _ : state)
        ShowPaintClose(new wxDialog(nullptr, wxID_ANY, "Empty", wxDefaultPosition, size, kDialogStyle));
}

// Collects each benchmark's mean real time for the table at the end.
class TableReporter : public benchmark::ConsoleReporter {
public:
    TableReporter() : ConsoleReporter(OO_Tabular) {}  // no colour codes in saved output
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0) times[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    char home[] = "/tmp/velmorbenchXXXXXX";
    if (!mkdtemp(home)) return 2;
    wxSetEnv("HOME", home);
    wxSetEnv("XDG_RUNTIME_DIR", home);

    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->CallOnInit();
    wxLog::SetActiveTarget(new wxLogStderr);

    dataFilesPath = VELMOR_STAGE_DATAFILES;
    installPath = wxFileName(dataFilesPath, "").GetPath();
    BuildUnitList(dataFilesPath);
    if (!firstUL || !firstUL->firstChapter) {
        std::fprintf(stderr, "no sample course in %s\n", VELMOR_STAGE_DATAFILES);
        return 2;
    }
    currUL = firstUL;
    currUnitNumber = firstUL->number;
    currChapterNumber = firstUL->firstChapter->number;

    for (const DialogEntry& entry : Dialogs()) {
        wxDialog* probe = entry.make();  // the size the empty twin takes
        const wxSize size = probe->GetSize();
        entry.controls = CountWindows(probe);
        probe->Destroy();
        Settle();
        chapterWorkDialogEnabled = false;
        benchmark::RegisterBenchmark((std::string("open/") + entry.name).c_str(), BM_Open, &entry)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("empty/") + entry.name).c_str(), BM_Empty, size)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The time beyond the empty twin per window inside shows what each
    // control costs the toolkit.
    std::printf("\n%-32s %10s %10s %7s %9s %12s\n", "dialog", "open ms", "empty ms", "ratio", "windows", "ms/window");
    for (const DialogEntry& entry : Dialogs()) {
        const double open = reporter.times[std::string("open/") + entry.name] * 1e3;
        const double empty = reporter.times[std::string("empty/") + entry.name] * 1e3;
        std::printf("%-32s %10.2f %10.2f %7.2f %9d %12.3f%s\n", entry.name, open, empty, empty > 0 ? open / empty : 0.0,
                    entry.controls, entry.controls > 0 ? (open - empty) / entry.controls : 0.0,
                    empty > 0 && open > 2 * empty ? "  over 2x" : "");
    }
    benchmark::Shutdown();
    FreeUnitList();
    wxTheApp->OnExit();
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
