#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "GuiTest.h"
#include "Screenshot.h"
#include "widgets/Fonts.h"

namespace {

// Rows holding ink (pixels well darker than the white ground) in columns
// [from, to) of the image.
int InkHeight(const wxImage& image, int from, int to) {
    int top = image.GetHeight(), bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = std::max(from, 0); x < std::min(to, image.GetWidth()); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 160) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < top ? 0 : bottom - top + 1;
}

class ThaiInLatinText : public testing::TestWithParam<int> {};

// English text with Thai inside it, drawn in the one Thai face. In a face
// made for both scripts the Thai consonants rise above the Latin x-height;
// a Latin-only face hands them to a fallback face drawn at its own scale, no
// taller than the x-height, where the small marks of ฎ and ฏ blur together.
TEST_P(ThaiInLatinText, ThaiLettersAreNotSmallerThanTheLatinBesideThem) {
    const int points = GetParam();
    const wxString latin = "xxnn ";                                                    // x-height letters only
    const wxString thai = wxString::FromUTF8("\xE0\xB8\x81\xE0\xB8\x99\xE0\xB8\xA1");  // กนม: no parts above or below
    wxFrame frame(nullptr, wxID_ANY, "fonts");
    auto* panel = new wxPanel(&frame);
    panel->SetBackgroundColour(*wxWHITE);
    auto* text = new wxStaticText(panel, wxID_ANY, latin + thai);
    text->SetFont(ThaiFont(points));
    text->SetForegroundColour(*wxBLACK);
    text->SetInitialSize();  // fit the font just set
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(text, 0, wxALL, 10);
    panel->SetSizer(row);
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(panel, 1, wxEXPAND);
    frame.SetSizerAndFit(whole);
    frame.Show();
    guitest::RunUntil([] { return false; }, 300);  // drawn on screen before the grab

    const wxImage image = guitest::Grab(panel);
    const wxRect box = text->GetRect();
    const int split = box.GetLeft() + text->GetTextExtent(latin).GetWidth();
    const int latinHeight = InkHeight(image, box.GetLeft(), split);
    const int thaiHeight = InkHeight(image, split, box.GetRight() + 1);
    ASSERT_GT(latinHeight, 0);
    EXPECT_GT(thaiHeight, latinHeight) << "face " << ThaiFaceName().utf8_string() << " at " << points << " points";
}

INSTANTIATE_TEST_SUITE_P(Points, ThaiInLatinText, testing::Values(10, 20, 36));

TEST(ThaiFace, IsAFacePresentOnTheMachine) {
    EXPECT_TRUE(wxFontEnumerator::IsValidFacename(ThaiFaceName())) << ThaiFaceName().utf8_string();
}

}  // namespace
