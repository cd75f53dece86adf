// Course files that are not what a reader expects at read time: a FIFO
// swapped in after the check, and files too large for the memory a reader may
// take. Each must read as far as it can and never hang or end the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FifoWriter.h"
#include "TempFolder.h"
#include "TestBytes.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "content/UnitList.h"

using namespace testbytes;
using contenttest::FifoWriter;
using contenttest::TempFolder;

namespace {

using Read = std::function<Elements(FileDB&)>;

const std::vector<wxString> kListNames = {"UNIT_NUMBER", "UNIT_NAME", "CHAPTER_NUMBER", "CHAPTER_NAME"};

// Every way a course file is read, each with what the same bytes give when
// they are parsed in memory.
struct ReadingPath {
    const char* what;
    Read fromFile;
    std::function<Elements(const std::string&)> fromBytes;
};

std::vector<ReadingPath> ReadingPaths() {
    return {
        {"ReadFile",
         [](FileDB& db) {
             EXPECT_TRUE(db.ReadFile());
             return Walk(db);
         },
         [](const std::string& bytes) {
             FileDB db;
             db.ParseBytes(bytes.data(), bytes.size());
             return Walk(db);
         }},
        {"VisitFileWanted",
         [](FileDB& db) {
             Elements out;
             EXPECT_TRUE(db.VisitFileWanted(kListNames, CollectInto(out, kListNames)));
             return out;
         },
         [](const std::string& bytes) {
             Elements out;
             FileDB::VisitWantedBytes(bytes.data(), bytes.size(), kListNames, CollectInto(out, kListNames));
             return out;
         }},
    };
}

// A unit file checked as a regular file, then replaced by a FIFO with a
// writer ready to hand it a unit: the reader opens what is there now without
// waiting and, finding no regular file, reads an empty one.
TEST(SwappedFile, AFifoSwappedInAfterTheCheckReadsAsAnEmptyFile) {
    TempFolder dir;
    const std::string unit = Unit("1", Chapter("1", 2, "a"));
    for (const ReadingPath& path : ReadingPaths()) {
        SCOPED_TRACE(path.what);
        const wxString file = dir.File("Unit01.lzq", unit);
        FileDB db;
        ASSERT_EQ(db.SetFileName(file), 1);
        ASSERT_EQ(::unlink(file.fn_str()), 0);
        FifoWriter fifo(file.utf8_string(), unit);
        ASSERT_TRUE(fifo.Made());
        EXPECT_EQ(path.fromFile(db), path.fromBytes(""));
        EXPECT_NE(path.fromBytes(""), path.fromBytes(unit));  // the case tells the two apart
    }
}

// Run by a test entry of its own, under the sanitizer's allocator refusing
// every request above VELMOR_ALLOCATION_LIMIT_MB: a real refusal, where a
// machine would otherwise have to run out of memory first.
class AllocationLimit : public testing::Test {
protected:
    void SetUp() override {
        const char* limit = std::getenv("VELMOR_ALLOCATION_LIMIT_MB");
        if (!limit) GTEST_SKIP() << "runs under an allocation limit only";
        limitBytes = size_t(std::atol(limit)) << 20;
        ASSERT_GT(limitBytes, 0u);
        void* volatile beyond = std::malloc(limitBytes + 1);
        ASSERT_EQ(beyond, nullptr) << "the allocator does not refuse " << limitBytes + 1 << " bytes";
    }
    void TearDown() override {
        FreeUnitList();
        currChapterNumber = 0;
    }

    // `bytes`, then zeros up to `size`, without writing them.
    wxString SparseFile(const wxString& name, const std::string& bytes, size_t size) const {
        const wxString path = dir.File(name, bytes);
        EXPECT_EQ(::truncate(path.fn_str(), off_t(size)), 0);
        return path;
    }
    // `head`, then a string of `count` bytes and `tail` after it, the bytes
    // of the long string left as zeros.
    wxString FileWithALongString(const wxString& name, const std::string& head, uint32_t count,
                                 const std::string& tail) const {
        const wxString path = SparseFile(name, head + Count(count), head.size() + 4 + count);
        const int fd = ::open(path.fn_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, tail.data(), tail.size()), ssize_t(tail.size()));
        ::close(fd);
        return path;
    }

    size_t limitBytes = 0;
    TempFolder dir;
};

// A unit file many times larger than the limit lists whole: the list reads it
// in steps and keeps what it lists.
TEST_F(AllocationLimit, AHugeUnitFileIsListedInSteps) {
    const std::string unit = Unit("7", Chapter("1", 2, "a") + Chapter("2", 1, "b"));
    SparseFile("Unit01.lzq", unit, 3 * limitBytes);
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->number, 7);
    EXPECT_EQ(firstUL->name, "u7");
    ASSERT_NE(firstUL->firstChapter, nullptr);
    EXPECT_EQ(firstUL->firstChapter->name, "c1");
    ASSERT_NE(firstUL->firstChapter->next, nullptr);
    EXPECT_EQ(firstUL->firstChapter->next->number, 2);
    EXPECT_EQ(firstUL->firstChapter->next, firstUL->lastChapter);
    EXPECT_EQ(firstUL->next, nullptr);
}

// A string longer than the memory a reader may take ends the file there, on
// every reading path, as a file cut short in that string ends: what came
// before counts, nothing after it is read.
TEST_F(AllocationLimit, AStringTooLongForMemoryEndsTheFileThere) {
    const std::string head = Unit("7", Chapter("1", 1, "a")) + Hdr("CHAPTER_NOTES");
    const uint32_t count = uint32_t(2 * limitBytes);
    const std::string tail = Chapter("2", 1, "b");
    const wxString file = FileWithALongString("Unit01.lzq", head, count, tail);
    const std::string cutShort = head + Count(count);
    for (const ReadingPath& path : ReadingPaths()) {
        SCOPED_TRACE(path.what);
        FileDB db;
        ASSERT_EQ(db.SetFileName(file), 1);
        EXPECT_EQ(path.fromFile(db), path.fromBytes(cutShort));
    }

    // What the program builds on them: the list, and the count and the walk.
    BuildUnitList(dir.path);
    ASSERT_NE(firstUL, nullptr);
    EXPECT_EQ(firstUL->name, "u7");
    ASSERT_NE(firstUL->firstChapter, nullptr);
    EXPECT_EQ(firstUL->firstChapter, firstUL->lastChapter) << "chapter 2 lies past the long string";
    currChapterNumber = 2;
    std::vector<std::string> walked;
    EXPECT_EQ(WalkScopeItems(firstUL, firstUL, 2, 1,
                             [&](ScopeItem& item) { walked.push_back(item.Value("THAI_STRING").utf8_string()); }),
              1);
    EXPECT_EQ(walked, (std::vector<std::string>{"a.1"}));
}

}  // namespace
