#pragma once

// Layout tests over the staged sample course: the unit list built from it,
// and every global the dialogs read put back after each test.
#include <gtest/gtest.h>

#include "GuiTest.h"
#include "content/Globals.h"
#include "content/UnitList.h"

namespace layouttest {

class StagedCourseTest : public testing::Test {
protected:
    void SetUp() override {
        dataFilesPath = guitest::StageDataFiles();
        installPath = guitest::StageRoot();
        BuildUnitList(dataFilesPath);
    }
    void TearDown() override {
        FreeUnitList();
        currUL = nullptr;
        currUnitNumber = currChapterNumber = 0;
        chapterWorkDialogEnabled = chapterWorkDialogClosing = false;
        dataFilesPath.clear();
        installPath.clear();
    }
};

}  // namespace layouttest
