// The vocabulary as it reaches the screen, and over the sample course.
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "Screenshot.h"
#include "chapter/ThaiVocabulary.h"
#include "content/FileDB.h"
#include "content/Globals.h"
#include "content/Paths.h"
#include "content/Scope.h"
#include "content/UnitList.h"

namespace {

// A 28-point Thai word covers hundreds of pixels; a caret does not.
constexpr size_t kWordPixels = 150;
// The margin handed to guitest::Measure with every grab, so the drawn and blank counts are taken
// the same way.
constexpr int kInset = 6;

class VocabularyScreenTest : public testing::Test {
protected:
    // Each test sets the globals itself; this only ends the dialog and resets them.
    void TearDown() override {
        if (dialog) dialog->Destroy();
        guitest::Pump();
        currUL = nullptr;
        currUnitNumber = currChapterNumber = 0;
        dataFilesPath.clear();
    }

    guitest::FakePlayer fake;
    wxWeakRef<ThaiVocabulary> dialog;
};

TEST_F(VocabularyScreenTest, TheThaiBoxDrawsTheWord) {
    guitest::TempDir dir;
    dataFilesPath = dir.Path();
    unitListEntry unit;
    unit.filePath = dir.Path() + "/Unit01.lzq";
    {
        FileDB db;
        db.SetFileName(unit.filePath);
        db.AddElement("CHAPTER_NUMBER", "1\n", 0);
        db.AddElement(kBeginElementData, "", 0);
        // Thai text as UTF-8, followed by the character readers drop.
        db.AddElement("THAI_STRING", wxString::FromUTF8("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\n"), 0);
        db.AddElement("ENGLISH_PHONICS", "sa-wat-dee\n", 0);
        db.AddElement("ENGLISH_DEFINITION", "hello\n", 0);
        db.AddElement(kEndElementData, "", 0);
        ASSERT_TRUE(db.WriteFile());
    }
    currUL = &unit;
    currUnitNumber = 1;
    currChapterNumber = 1;
    dialog = new ThaiVocabulary(nullptr);
    dialog->Show();
    dialog->FindWindow(ThaiVocabulary::ID_RETURNBTN11)->SetFocus();  // no caret in the box
    // Lets the dialog paint before the first grab.
    guitest::Pump();
    wxWindow* box = dialog->FindWindow(ThaiVocabulary::ID_THAITEXT11);
    ASSERT_NE(box, nullptr);
    // Waits up to 5000 ms for more than 150 pixels off the background.
    EXPECT_TRUE(guitest::RunUntil(
        [&] { return guitest::Measure(guitest::Grab(box), kInset).offBackground > kWordPixels; }, 5000))
        << guitest::Measure(guitest::Grab(box), kInset).offBackground << " pixels drawn";
    // Clearing the box must bring the count under 150 / 4, i.e. 37 pixels, so the measure really
    // separates a blank box from a drawn one.
    static_cast<wxTextCtrl*>(box)->SetValue("");
    EXPECT_TRUE(guitest::RunUntil(
        [&] { return guitest::Measure(guitest::Grab(box), kInset).offBackground < kWordPixels / 4; }, 5000))
        << "the measure tells a blank box from a drawn one";
}

TEST_F(VocabularyScreenTest, EveryChapterOfTheSampleCourseListsItsItems) {
    dataFilesPath = guitest::StageDataFiles();
    // Fills the unit list from the staged folder; with no unit files firstUL stays null and the
    // test is skipped.
    BuildUnitList(dataFilesPath);
    if (!firstUL) GTEST_SKIP() << "the sample course has no unit files";
    int chapters = 0;
    for (unitListEntry* u = firstUL; u; u = u->next) {
        currUL = u;
        currUnitNumber = u->number;
        for (chapterListEntry* c = u->firstChapter; c; c = c->next) {
            SCOPED_TRACE((u->name + " / " + c->name).utf8_string());
            ++chapters;
            currChapterNumber = c->number;
            dialog = new ThaiVocabulary(nullptr);
            int listed = 0;
            // Counts the new dialog's list, which must match the count CountElements reads for the
            // same unit and chapter.
            for (const vocabularyElement* e = currChapter->firstElement; e; e = e->next) ++listed;
            EXPECT_EQ(listed, CountElements(currUnitNumber, currChapterNumber, 0).GetElementCount());
            for (int shown = 1; dialog->CurrentElement(); ++shown) {
                const vocabularyElement* item = dialog->CurrentElement();
                EXPECT_FALSE(item->thaiString.empty()) << "item " << shown;
                const wxString path = RecordingPath(dataFilesPath, item->pronounciationFile);
                // A recording counts as loaded only when its resolved path is non-empty and the
                // file exists.
                EXPECT_EQ(dialog->SoundFileLoaded(), !path.empty() && wxFileName::FileExists(path)) << path;
                // Next on the last item leaves it current, so without this break the loop would
                // never end.
                if (!item->next) break;
                guitest::Press(dialog, ThaiVocabulary::ID_NEXTBTN11);
            }
            // Each chapter's dialog is gone before the next one is built.
            dialog->Destroy();
            guitest::Pump();
        }
    }
    // Cleared before FreeUnitList, so no global is left pointing at a freed entry.
    currUL = nullptr;
    FreeUnitList();
    EXPECT_GT(chapters, 0);
}

}  // namespace

namespace {

TEST(VocabularyRealPlayer, TheMediaControlSharesThePronounciationButtonsId) {
    // No fake: the toolkit's own control, with an id past its portable range.
    guitest::TempDir dir;
    dataFilesPath = dir.Path();
    unitListEntry unit;
    unit.filePath = dir.Path() + "/Unit01.lzq";
    {
        FileDB db;
        db.SetFileName(unit.filePath);
        db.AddElement("CHAPTER_NUMBER", "1\n", 0);
        db.AddElement(kBeginElementData, "", 0);
        db.AddElement("THAI_STRING", "a\n", 0);
        // missing.wav is never written, so no recording loads.
        db.AddElement("PRONOUNCIATION_FILE", "missing.wav\n", 0);
        db.AddElement(kEndElementData, "", 0);
        ASSERT_TRUE(db.WriteFile());
    }
    currUL = &unit;
    currUnitNumber = currChapterNumber = 1;
    wxWeakRef<ThaiVocabulary> dialog = new ThaiVocabulary(nullptr);
    // The media control is found by its window name, since its id is the button's.
    wxWindow* media = dialog->FindWindow("mediaCtrl");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->GetId(), ThaiVocabulary::ID_PRONOUNCIATIONBTN11);
    EXPECT_FALSE(media->IsShown());
    EXPECT_FALSE(dialog->SoundFileLoaded());
    EXPECT_NE(dynamic_cast<wxButton*>(dialog->FindWindow(ThaiVocabulary::ID_PRONOUNCIATIONBTN11)), nullptr)
        << "the button comes first among the children";
    // With no fixture, the dialog is closed and the globals are reset by hand.
    dialog->Close();
    guitest::Pump();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(currChapter, nullptr);
    currUL = nullptr;
    currUnitNumber = currChapterNumber = 0;
    dataFilesPath.clear();
}

}  // namespace
