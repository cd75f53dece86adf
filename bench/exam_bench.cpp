// The test pool of the widest scope of the generated 198-unit course (39 600
// items) with both distractor lists, against counting the same scope, in one
// run; and once, the same lists built by a walk over the whole pool for each
// item, to show what grouping by unit and chapter saves.
//
// Then the large files, each timed once with its peak memory: a unit of
// 950 000 items in chapters of 20, a unit whose name is 200 MB long, and
// single chapters of 3 000 and 10 000 items. For each: the count, the
// exercise pool, the test pool with its lists, the test pool alone, and the
// unit list's read of the same file, which should cost no more time than the
// count and no more memory than what it keeps. Pick cases with
// --benchmark_filter.
#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "../tests/content/LiteralChoices.h"
#include "BenchCourse.h"
#include "LargeFiles.h"
#include "chapter/core/ExercisePool.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

namespace {

selfTestHdr g_settings;
std::string g_root;

void ChooseLastChapterOfLastUnit() {
    currUL = lastUL;
    currUnitNumber = currUL->number;
    currChapterNumber = 10;
    g_settings.testScope = 2;
    stHdr = &g_settings;
}

void UseCourse() {
    static const wxString data = [] {
        const wxString folder = JoinPath(g_root, "course");
        benchcourse::WriteUnits(folder);
        return folder;
    }();
    BuildUnitList(data);
    ChooseLastChapterOfLastUnit();
}

void BM_CountElements(benchmark::State& state) {
    UseCourse();
    int count = 0;
    for (auto _ : state) {
        CountElements counter(currUnitNumber, currChapterNumber, 2);
        count = counter.GetElementCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["items"] = count;
}

void BM_PoolWithChoices(benchmark::State& state) {
    UseCourse();
    int items = 0;
    for (auto _ : state) {
        Exam exam(nullptr, stHdr);
        exam.LoadQuestionPool();
        state.PauseTiming();
        items = 0;
        for (const selfTestDtl* item = exam.firstDtl; item; item = item->next) ++items;
        exam.DeleteQuestionPool();
        state.ResumeTiming();
    }
    state.counters["items"] = items;
}

// The pool alone, without its lists.
void BM_PoolOnly(benchmark::State& state) {
    UseCourse();
    for (auto _ : state) {
        Exam exam(nullptr, stHdr);
        exam.LoadAllMaterial();
        state.PauseTiming();
        exam.DeleteQuestionPool();
        state.ResumeTiming();
    }
}

void BM_ChoicesWalkingThePool(benchmark::State& state) {
    UseCourse();
    for (auto _ : state) {
        state.PauseTiming();
        Exam exam(nullptr, stHdr);
        exam.LoadAllMaterial();
        state.ResumeTiming();
        benchmark::DoNotOptimize(literal::Choices(exam.firstDtl).size());
        state.PauseTiming();
        exam.DeleteQuestionPool();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CountElements)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PoolWithChoices)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PoolOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChoicesWalkingThePool)->Unit(benchmark::kMillisecond)->Iterations(1);

// The large files, made on first use, one folder each.
struct LargeCase {
    const char* name;
    long items;
    long perChapter;
    size_t nameLength;
};

const LargeCase kLargeCases[] = {
    {"items950k", 950000, 20, 0},
    {"name200MB", 200, 20, 200u << 20},
    {"chapter3000", 3000, 3000, 0},
    {"chapter10000", 10000, 10000, 0},
};

struct Made {
    wxString folder;
    long lastChapter = 0;
    double fileBytes = 0;
};

const Made& MakeCase(const LargeCase& c) {
    static std::map<std::string, Made> made;
    auto it = made.find(c.name);
    if (it != made.end()) return it->second;
    Made m;
    m.folder = JoinPath(g_root, c.name);
    wxFileName::Mkdir(m.folder, 0700, wxPATH_MKDIR_FULL);
    const wxString path = JoinPath(m.folder, "Unit01.lzq");
    m.lastChapter = largefiles::WriteUnit(path.ToStdString(), c.items, c.perChapter, c.nameLength);
    m.fileBytes = double(wxFileName::GetSize(path).GetValue());
    return made.emplace(c.name, m).first->second;
}

// Scope 2 up to the unit's last chapter: every item of the file.
const Made& UseLarge(const LargeCase& c) {
    const Made& m = MakeCase(c);
    BuildUnitList(m.folder);
    currUL = firstUL;
    currUnitNumber = currUL->number;
    currChapterNumber = m.lastChapter;
    g_settings.testScope = 2;
    stHdr = &g_settings;
    return m;
}

const double kMB = 1024.0 * 1024.0;

// Runs `body` once, timed, with the peak of resident memory above what was
// resident before it.
void Measured(benchmark::State& state, const Made& m, const std::function<double()>& body) {
    state.counters["file_MB"] = m.fileBytes / kMB;
    const long base = largefiles::ResetPeak();
    double items = 0;
    for (auto _ : state) items = body();
    state.counters["peak_MB"] = double(largefiles::PeakSince(base)) / kMB;
    state.counters["items"] = items;
}

void LargeCount(benchmark::State& state, const LargeCase* c) {
    const Made& m = UseLarge(*c);
    Measured(state, m, [] { return double(CountElements(currUnitNumber, currChapterNumber, 2).GetElementCount()); });
}

void LargeExercisePool(benchmark::State& state, const LargeCase* c) {
    const Made& m = UseLarge(*c);
    Measured(state, m, [&state] {
        exerciseHdr hdr;
        const int items = AppendScopeItems(hdr, 2);
        state.PauseTiming();
        FreeExercisePool(hdr);
        state.ResumeTiming();
        return double(items);
    });
}

// The memory of the pool's own texts: each item's three strings, object and
// characters.
double TextBytes(const selfTestDtl* first) {
    double bytes = 0;
    for (const selfTestDtl* item = first; item; item = item->next)
        for (const wxString* text : {&item->thaiString, &item->englishDefinition, &item->pronounciationFile})
            bytes += double(sizeof(wxString) + (text->length() + 1) * sizeof(wchar_t));
    return bytes;
}

void LargeTestPool(benchmark::State& state, const LargeCase* c, bool lists) {
    const Made& m = UseLarge(*c);
    double texts = 0;
    Measured(state, m, [&] {
        Exam exam(nullptr, stHdr);
        if (lists)
            exam.LoadQuestionPool();
        else
            exam.LoadAllMaterial();
        state.PauseTiming();
        double items = 0;
        for (const selfTestDtl* item = exam.firstDtl; item; item = item->next) ++items;
        texts = TextBytes(exam.firstDtl);
        exam.DeleteQuestionPool();
        state.ResumeTiming();
        return items;
    });
    state.counters["texts_MB"] = texts / kMB;
}

// The unit list reads the file in steps: its peak is what it keeps (its
// chapters' records and names, counted here without the allocator's own
// overhead) and one step of the file.
void LargeUnitList(benchmark::State& state, const LargeCase* c) {
    const Made& m = MakeCase(*c);
    FreeUnitList();
    double kept = 0;
    Measured(state, m, [&m, &kept] {
        BuildUnitList(m.folder);
        double chapters = 0;
        kept = 0;
        for (const chapterListEntry* ch = firstUL ? firstUL->firstChapter : nullptr; ch; ch = ch->next) {
            ++chapters;
            kept += double(sizeof(chapterListEntry) + (ch->name.length() + 1) * sizeof(wchar_t));
        }
        return chapters;
    });
    state.counters["kept_MB"] = kept / kMB;
}

void RegisterLarge() {
    for (const LargeCase& c : kLargeCases) {
        const std::string n = c.name;
        auto once = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->Iterations(1); };
        once(benchmark::RegisterBenchmark(("Large/UnitList/" + n).c_str(), LargeUnitList, &c));
        once(benchmark::RegisterBenchmark(("Large/Count/" + n).c_str(), LargeCount, &c));
        once(benchmark::RegisterBenchmark(("Large/ExercisePool/" + n).c_str(), LargeExercisePool, &c));
        once(benchmark::RegisterBenchmark(("Large/TestPoolAlone/" + n).c_str(), LargeTestPool, &c, false));
        once(benchmark::RegisterBenchmark(("Large/TestPoolWithLists/" + n).c_str(), LargeTestPool, &c, true));
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterLarge();
    benchmark::Initialize(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk()) return 2;

    char folder[] = "/tmp/velmorexambenchXXXXXX";
    if (!mkdtemp(folder)) return 2;
    g_root = folder;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeUnitList();
    stHdr = nullptr;
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
