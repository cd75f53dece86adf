// What reaches the screen: the Thai word of a reading question in its greyed
// box, and the score dialog's percentage on its verdict's colour.
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "Screenshot.h"
#include "testing/ExamReadingSkills.h"
#include "testing/GradeTest.h"

namespace {

// Screenshots of the reading question's Thai word box and of the score dialog's percentage box,
// counting pixels to tell drawn text from a blank box. A margin of kInset pixels is skipped on
// every side, so borders and frames are never counted. Drawn counts pixels off the box background,
// and Near counts pixels close to a given colour. Inside gives the area that both of them measure.
// Each check polls with RunUntil, because drawing arrives through the event loop after Show.
constexpr int kInset = 6;
// A 28-point Thai word covers hundreds of pixels; a caret or a frame does not.
constexpr size_t kWordPixels = 150;
// Six digits at the default size.
constexpr size_t kDigitPixels = 40;

// The count comes from the offBackground field of guitest::Measure over the grabbed image, inside
// the same inset.
size_t Drawn(wxWindow* box) { return guitest::Measure(guitest::Grab(box), kInset).offBackground; }

// How many pixels inside the box are close to this colour.
size_t Near(wxWindow* box, const wxColour& colour) {
    // Every channel must differ by less than 40. Against (0, 255, 0), a pixel (39, 216, 0) counts,
    // and (40, 255, 0) does not.
    const wxImage image = guitest::Grab(box);
    size_t n = 0;
    for (int y = kInset; y < image.GetHeight() - kInset; ++y)
        for (int x = kInset; x < image.GetWidth() - kInset; ++x)
            if (std::abs(image.GetRed(x, y) - colour.Red()) < 40 &&
                std::abs(image.GetGreen(x, y) - colour.Green()) < 40 &&
                std::abs(image.GetBlue(x, y) - colour.Blue()) < 40)
                ++n;
    return n;
}
// Clamped at zero for boxes narrower or shorter than twice the inset. A 100 by 30 client area
// gives 88 × 18 = 1584.
size_t Inside(wxWindow* box) {
    const wxSize s = box->GetClientSize();
    return static_cast<size_t>(std::max(0, s.x - 2 * kInset) * std::max(0, s.y - 2 * kInset));
}

class QuestionScreenTest : public questions::QuestionFixture {
protected:
    guitest::FakePlayer fake;
};

TEST_F(QuestionScreenTest, TheReadingQuestionDrawsItsThaiWord) {
    Add(0, "x");
    // Replaces the label text that Add set, so the box holds a real Thai word.
    items[0]->thaiString = wxString::FromUTF8("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35");
    Point(firstEQ, 1, 1);
    auto dialog = std::make_unique<ExamReadingSkills>(nullptr);
    // UpdateDisplay fills the box from ceq before it is shown.
    dialog->UpdateDisplay();
    dialog->Show();
    guitest::Pump();
    wxWindow* box = dialog->FindWindow(ExamReadingSkills::ID_THAIWORDTEXT18);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsEnabled());
    EXPECT_GE(box->GetSize().x, 600);
    EXPECT_GE(box->GetSize().y, 70);
    EXPECT_TRUE(guitest::RunUntil([&] { return Drawn(box) > kWordPixels; }, 5000)) << Drawn(box) << " pixels drawn";
    // ChangeValue sends no change event. Emptying the box shows that the same measure falls below
    // a quarter of kWordPixels when nothing is drawn.
    static_cast<wxTextCtrl*>(box)->ChangeValue("");
    EXPECT_TRUE(guitest::RunUntil([&] { return Drawn(box) < kWordPixels / 4; }, 5000))
        << "the measure tells a blank box from a drawn one";
}

struct ScreenCase {
    int correct, incorrect;
    wxColour background, text;
};

TEST_F(QuestionScreenTest, TheScoreDialogDrawsThePercentageOnItsVerdictsColour) {
    // The first case expects a green background with black digits, and the second a red background
    // with green digits.
    const ScreenCase cases[] = {{7, 3, wxColour(0, 255, 0), wxColour(0, 0, 0)},
                                {0, 3, wxColour(255, 0, 0), wxColour(0, 255, 0)}};
    for (const ScreenCase& c : cases) {
        numCorrect = c.correct;
        numIncorrect = c.incorrect;
        // The dialog reads the score globals, so the percentage is set by hand to match the
        // counts: 70 for seven of ten, 0 for none right.
        percentageCorrect = c.correct == 0 ? 0.0f : 70.0f;
        // The weak reference turns null once the dialog is destroyed, which the check after
        // Destroy relies on.
        wxWeakRef<GradeTest> dialog = new GradeTest(nullptr);
        dialog->Show();
        guitest::Pump();
        wxWindow* box = dialog->FindWindow(GradeTest::ID_PERCENTAGE_ID);
        ASSERT_NE(box, nullptr);
        // More than half of the inside area on the background colour means the box is filled with
        // it and not just framed.
        EXPECT_TRUE(guitest::RunUntil([&] { return Near(box, c.background) > Inside(box) / 2; }, 5000))
            << c.correct << " correct: " << Near(box, c.background) << " of " << Inside(box) << " on the colour";
        EXPECT_TRUE(guitest::RunUntil([&] { return Near(box, c.text) > kDigitPixels; }, 5000))
            << c.correct << " correct: " << Near(box, c.text) << " pixels of the digits";
        dialog->Destroy();
        guitest::Pump();
        EXPECT_FALSE(dialog);
    }
}

}  // namespace
