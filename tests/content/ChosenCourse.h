#pragma once

// Tests over a course folder of their own with a unit and chapter chosen, as
// the main window chooses them; the choice and the unit list go after each
// test.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "content/Globals.h"
#include "content/UnitList.h"

namespace contenttest {

class ChosenCourseTest : public testing::Test {
protected:
    void TearDown() override {
        FreeUnitList();
        currChapterNumber = 0;
        currUnitNumber = 0;
    }
    // Builds the list from the folder and chooses the unit at `position` (1 = first).
    void Choose(int position, long chapter) {
        BuildUnitList(dir.path);
        currUL = firstUL;
        for (int i = 1; i < position && currUL; ++i) currUL = currUL->next;
        ASSERT_NE(currUL, nullptr);
        currUnitNumber = currUL->number;
        currChapterNumber = chapter;
    }

    TempFolder dir;
};

}  // namespace contenttest
