// Where the recognition presenter's labels stand: each right below the box it
// names, in the column phonics, its label, meaning, its label, Continue.
#include <wx/stattext.h>

#include <memory>

#include "ExerciseFixture.h"

namespace {

wxWindow* LabelOf(wxWindow* dialog, const wxString& text) {
    for (wxWindow* child : dialog->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->GetLabel() == text) return label;
    return nullptr;
}

using PresenterLabelsTest = exercisetest::ExerciseTest;

TEST_F(PresenterLabelsTest, EachLabelStandsRightBelowTheBoxItNames) {
    std::unique_ptr<ExercisePresenter> presenter(exercisetest::Kinds()[2].make(nullptr));
    presenter->Layout();
    wxWindow* phonics = presenter->PhonicsText();
    wxWindow* meaning = presenter->MeaningText();
    wxWindow* phonicsLabel = LabelOf(presenter.get(), "English Phonics");
    wxWindow* meaningLabel = LabelOf(presenter.get(), "Word or Phrase Meaning");
    wxWindow* next = presenter->FindWindow(exercisetest::Kinds()[2].continueId);
    ASSERT_NE(phonics, nullptr);
    ASSERT_NE(meaning, nullptr);
    ASSERT_NE(phonicsLabel, nullptr);
    ASSERT_NE(meaningLabel, nullptr);
    ASSERT_NE(next, nullptr);

    // From the top: each window's top edge at or below the bottom edge of
    // the one before it.
    const wxWindow* column[] = {phonics, phonicsLabel, meaning, meaningLabel, next};
    for (size_t i = 1; i < std::size(column); ++i) {
        const wxRect above = column[i - 1]->GetRect();
        const wxRect below = column[i]->GetRect();
        EXPECT_GT(below.GetTop(), above.GetBottom())
            << "window " << i << " of the column starts above window " << i - 1 << " ends";
    }
    // A label is centred under its box, not beside it.
    for (const auto& [box, label] : {std::pair{phonics, phonicsLabel}, std::pair{meaning, meaningLabel}}) {
        const wxRect b = box->GetRect(), l = label->GetRect();
        EXPECT_GE(l.GetLeft(), b.GetLeft());
        EXPECT_LE(l.GetRight(), b.GetRight());
        EXPECT_NEAR(l.GetLeft() + l.GetWidth() / 2, b.GetLeft() + b.GetWidth() / 2, 2);
    }
}

}  // namespace
