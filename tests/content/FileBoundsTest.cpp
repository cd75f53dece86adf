// How far the program reads a file of its own: nothing past a kind's bound,
// and a course file larger than its bound not at all, which every reader of
// course files then agrees on.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "CapturedLog.h"
#include "ChosenCourse.h"
#include "TempFolder.h"
#include "TestBytes.h"
#include "chapter/core/ExercisePool.h"
#include "chapter/core/ExerciseRecords.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/RegularFile.h"
#include "content/Scope.h"
#include "content/UnitList.h"
#include "testing/core/Exam.h"

using namespace testbytes;
using contenttest::CapturedLog;
using contenttest::TempFolder;

namespace {

// Everything the reader hands out, as it hands it out.
std::string ReadAll(StepReader& file) {
    std::string out;
    while (file.Hold(1)) {
        out.append(file.Data(), file.Held());
        file.Take(file.Held());
    }
    return out;
}

// Bytes that tell every offset apart, across more than one step of the reader.
std::string Numbered(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = char('a' + (i * 7 + i / 26) % 26);
    return bytes;
}

TEST(StepReader, ReadsUpToItsBoundOrLeavesALargerFileOut) {
    TempFolder dir;
    const size_t large = 600 * 1024;  // a few steps
    const struct {
        const char* what;
        size_t size;
        ReadBound bound;
        RegularFileOpen state;
        size_t read;
        bool cut;
    } cases[] = {
        {"larger bound: whole", 10, {11, true}, RegularFileOpen::opened, 10, false},
        {"the file's size: whole", 10, {10, true}, RegularFileOpen::opened, 10, false},
        {"one byte short: left out", 10, {9, true}, RegularFileOpen::tooLarge, 0, false},
        {"read up to the file's size: whole", 10, {10, false}, RegularFileOpen::opened, 10, false},
        {"read up to one byte short: cut", 10, {9, false}, RegularFileOpen::opened, 9, true},
        {"read up to nothing: cut", 10, {0, false}, RegularFileOpen::opened, 0, true},
        {"an empty file", 0, {0, true}, RegularFileOpen::opened, 0, false},
        {"across steps, up to the size: whole", large, {large, true}, RegularFileOpen::opened, large, false},
        {"across steps, cut inside a step", large, {300001, false}, RegularFileOpen::opened, 300001, true},
        {"across steps, left out", large, {large - 1, true}, RegularFileOpen::tooLarge, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = Numbered(c.size);
        const wxString path = dir.File("file", bytes);
        CapturedLog log;
        StepReader file(path, c.bound);
        EXPECT_EQ(file.Opened(), c.state);
        EXPECT_EQ(ReadAll(file), bytes.substr(0, c.read));
        EXPECT_EQ(file.Cut(), c.cut);
        // Only a file left out is told of, by its path.
        if (c.state == RegularFileOpen::tooLarge) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(path), wxString::npos) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

// Bytes wanted across the bound are not all there: what lies before it is.
TEST(StepReader, WhatIsWantedPastTheBoundIsNotHeld) {
    TempFolder dir;
    const std::string bytes = Numbered(100);
    StepReader file(dir.File("file", bytes), ReadBound{60, false});
    ASSERT_TRUE(file.Hold(50));
    file.Take(50);
    EXPECT_FALSE(file.Hold(11));
    EXPECT_EQ(std::string(file.Data(), file.Held()), bytes.substr(50, 10));
    EXPECT_TRUE(file.Cut());
}

// The element-file reader keeps its states and results for a file over the
// bound: the file exists, and it reads as one that cannot be read, yielding
// the final element alone, on both reading paths.
TEST(OversizeFile, ReadsAsAFileThatCannotBeRead) {
    TempFolder dir;
    const wxString path = dir.File("Unit01.lzq", Unit("1", Chapter("1", 1, "a")));
    ASSERT_EQ(::truncate(path.fn_str(), off_t(kCourseFileBound.bytes + 1)), 0);
    CapturedLog log;
    FileDB whole;
    EXPECT_EQ(whole.SetFileName(path), 1);
    EXPECT_TRUE(whole.ReadFile());
    EXPECT_EQ(Walk(whole), (Elements{{"", ""}}));
    const std::vector<wxString> names = {"UNIT_NAME", ""};
    FileDB visited;
    EXPECT_EQ(visited.SetFileName(path), 1);
    Elements seen;
    EXPECT_TRUE(visited.VisitFileWanted(names, CollectInto(seen, names)));
    EXPECT_EQ(seen, (Elements{{"", ""}}));
    EXPECT_EQ(log.lines.size(), 1u);  // told once for both reads
}

// A unit file over the course files' bound, a working unit before it in the
// list: the large one is left out unread, as an unreadable file is, by the
// list, the count and both pools, and the log names it; the same bytes in a
// file of an ordinary size are read.
class OversizeUnit : public contenttest::ChosenCourseTest {
protected:
    void SetUp() override { stHdr = &settings; }
    void TearDown() override {
        FreeExercisePool(exercises);
        exam.DeleteQuestionPool();
        stHdr = nullptr;
        ChosenCourseTest::TearDown();
    }
    // The second unit's bytes, then zeros up to `size`, without writing them.
    wxString SecondUnit(uint64_t size) {
        const wxString path = dir.File("Unit02.lzq", Unit("2", Chapter("1", 2, "b")));
        EXPECT_EQ(::truncate(path.fn_str(), off_t(size)), 0);
        return path;
    }
    // What each reader of the chosen course takes in `scope`, all agreeing.
    int Items(int scope) {
        const int counted = CountElements(currUnitNumber, currChapterNumber, scope).GetElementCount();
        FreeExercisePool(exercises);
        EXPECT_EQ(AppendScopeItems(exercises, scope), counted) << "scope " << scope;
        exam.DeleteQuestionPool();
        settings.testScope = scope;
        exam.LoadQuestionPool();
        int pooled = 0;
        for (const selfTestDtl* item = exam.firstDtl; item; item = item->next) ++pooled;
        EXPECT_EQ(pooled, counted) << "scope " << scope;
        return counted;
    }

    exerciseHdr exercises;
    selfTestHdr settings;
    Exam exam{nullptr, &settings};
};

TEST_F(OversizeUnit, ACourseFileOverTheBoundIsLeftOutEverywhere) {
    dir.File("Unit01.lzq", Unit("1", Chapter("1", 3, "a")));
    {
        // The fixture's bytes are a unit that every reader takes.
        SecondUnit(1 << 20);
        Choose(2, 1);
        EXPECT_EQ(currUL->name, "u2");
        EXPECT_EQ(Items(0), 2);
        EXPECT_EQ(Items(2), 5);
        FreeUnitList();
    }
    const wxString large = SecondUnit(kCourseFileBound.bytes + 1);
    CapturedLog log;
    Choose(2, 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(large), wxString::npos) << log.lines[0];
    // Listed as an unreadable unit file is: no name, number or chapter.
    EXPECT_EQ(firstUL->name, "u1");
    EXPECT_EQ(currUL->filePath, large);
    EXPECT_TRUE(currUL->name.empty());
    EXPECT_EQ(currUL->number, 0);
    EXPECT_EQ(currUL->firstChapter, nullptr);
    EXPECT_EQ(Items(0), 0);
    EXPECT_EQ(Items(1), 0);
    EXPECT_EQ(Items(2), 3);  // the first unit's, whole
    // Told once, not again at each count and pool.
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
