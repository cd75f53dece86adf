// The consonant card as it reaches the screen: the Thai character box must
// show a drawn glyph, not a blank field.
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <map>
#include <tuple>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "LessonFixture.h"
#include "Screenshot.h"
#include "content/Globals.h"
#include "reference/ThaiAlphabetConsonants.h"

namespace {

// A 48-point glyph covers hundreds of pixels; a caret or a stray line does not.
constexpr size_t kGlyphPixels = 120;
constexpr int kInset = 8;

class ConsonantScreenshotTest : public testing::Test {
protected:
    void TearDown() override {
        if (dialog) dialog->Destroy();
        guitest::Pump();
        dataFilesPath.clear();
    }

    wxWindow* ShowCard() {
        dialog = new ThaiAlphabetConsonants(nullptr);
        dialog->Show();
        dialog->FindWindow(ThaiAlphabetConsonants::ID_RETURN4)->SetFocus();  // no caret in the box
        guitest::Pump();
        return dialog->FindWindow(ThaiAlphabetConsonants::ID_THAICHARACTER);
    }
    // Waits (without sleeping) for the toolkit to paint what `drawn` wants.
    static bool PaintedSo(wxWindow* box, std::function<bool(const guitest::Colours&)> drawn) {
        return guitest::RunUntil([&] { return drawn(guitest::Measure(guitest::Grab(box), kInset)); }, 5000);
    }

    guitest::FakePlayer fake;
    wxWeakRef<wxDialog> dialog;
};

bool HasGlyph(const guitest::Colours& c) { return c.distinct > 1 && c.offBackground > kGlyphPixels; }

TEST_F(ConsonantScreenshotTest, TheCharacterBoxShowsTheGlyphAndABlankBoxDoesNot) {
    guitest::TempDir dir;
    dataFilesPath = dir.Path();
    lessontest::WriteElements(dir.Path() + "/thaiAlphabet.lzq", {{"THAI_CHARACTER", wxString::FromUTF8("\u0e01")},
                                                                 {"DICTIONARY_ORDER", "1"},
                                                                 {"PRONOUNCIATION", "ko.wav"},
                                                                 {"CHARACTER_CLASS", "Middle"},
                                                                 {"SYLLABLE_BEGIN", "g"},
                                                                 {"SYLLABLE_END", "k"}});
    wxWindow* box = ShowCard();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(PaintedSo(box, HasGlyph));
    // The measure itself tells a blank box from a drawn one.
    static_cast<wxTextCtrl*>(box)->SetValue("");
    EXPECT_TRUE(PaintedSo(box, [](const guitest::Colours& c) { return c.offBackground < kGlyphPixels / 4; }));
}

TEST_F(ConsonantScreenshotTest, TheSampleCourseShowsItsFirstConsonant) {
    dataFilesPath = guitest::StageDataFiles();
    if (!wxFileName::FileExists(dataFilesPath + "/thaiAlphabet.lzq"))
        GTEST_SKIP() << "the sample course has no thaiAlphabet.lzq yet";
    wxWindow* box = ShowCard();
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(static_cast<wxTextCtrl*>(box)->GetValue().empty());
    const bool drawn = PaintedSo(box, HasGlyph);
    const guitest::Colours seen = guitest::Measure(guitest::Grab(box), kInset);
    EXPECT_TRUE(drawn) << seen.distinct << " colours, " << seen.offBackground << " pixels off the background";
}

}  // namespace
