// The test pool of the widest scope of the generated 198-unit course (39 600
// items) with both distractor lists, against counting the same scope, in one
// run; and once, the same lists built by a walk over the whole pool for each
// item, to show what grouping by unit and chapter saves.
#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdlib>

#include "../tests/content/LiteralChoices.h"
#include "BenchCourse.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

namespace {

selfTestHdr g_settings;

void ChooseLastChapterOfLastUnit() {
    currUL = lastUL;
    currUnitNumber = currUL->number;
    currChapterNumber = 10;
    g_settings.testScope = 2;
    stHdr = &g_settings;
}

void BM_CountElements(benchmark::State& state) {
    int count = 0;
    for (auto _ : state) {
        CountElements counter(currUnitNumber, currChapterNumber, 2);
        count = counter.GetElementCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["items"] = count;
}

void BM_PoolWithChoices(benchmark::State& state) {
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
    for (auto _ : state) {
        Exam exam(nullptr, stHdr);
        exam.LoadAllMaterial();
        state.PauseTiming();
        exam.DeleteQuestionPool();
        state.ResumeTiming();
    }
}

void BM_ChoicesWalkingThePool(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Exam exam(nullptr, stHdr);
        exam.LoadAllMaterial();
        state.ResumeTiming();
        literal::LoadChoices(exam.firstDtl);
        state.PauseTiming();
        exam.DeleteQuestionPool();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CountElements)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PoolWithChoices)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PoolOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ChoicesWalkingThePool)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxInitializer wx;
    if (!wx.IsOk()) return 2;

    char folder[] = "/tmp/velmorexambenchXXXXXX";
    if (!mkdtemp(folder)) return 2;
    const wxString data = JoinPath(folder, "datafiles");
    benchcourse::WriteUnits(data);
    BuildUnitList(data);
    ChooseLastChapterOfLastUnit();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeUnitList();
    stHdr = nullptr;
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
