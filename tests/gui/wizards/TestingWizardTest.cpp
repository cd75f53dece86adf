// The testing wizard's own page: the count box and the number of questions.
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "WizardFixture.h"
#include "testing/testingWizard.h"

namespace wizardtest {
namespace {

// No SetUp override: each test writes its course first and then calls Make, so the wizard sees
// that course.
class TestingWizardTest : public WizardTest {
protected:
    void TearDown() override {
        wizard.reset();
        WizardTest::TearDown();
    }
    void Make() { wizard = std::make_unique<testingWizard>(nullptr, 300000, wxDefaultPosition); }
    bool Run(const std::function<void()>& action) {
        return Drive(
            *wizard, [this] { return wizard->Run(); }, action);
    }
    void ToPageThree() {
        Next(*wizard);
        Next(*wizard);
        ASSERT_EQ(PageName(*wizard), "WizardPage3");
    }
    // 300009 is the read-only count box and 300010 the question spin on page 3.
    wxTextCtrl* Count() { return Find<wxTextCtrl>(*wizard, 300009); }
    wxSpinCtrl* Spin() { return Find<wxSpinCtrl>(*wizard, 300010); }

    std::unique_ptr<testingWizard> wizard;
};

// items in scope, with the spin's expected minimum, maximum and preset value once page 3 is shown.
struct SpinCase {
    int items;
    int min, max, value;
};

// Shown, page 3 offers 0 for an empty scope, 1 to n preset to n up to ten
// items, and 10 to n preset to 10 above; Finish stores the preset.
TEST_F(TestingWizardTest, TheQuestionCountFollowsTheItemsInScope) {
    // Traced: 7 items give range 1 to 7 preset to 7; 11 items give 10 to 11 preset to 10; 0 items
    // give 0 to 0.
    const SpinCase cases[] = {{0, 0, 0, 0},     {1, 1, 1, 1},       {7, 1, 7, 7},        {10, 1, 10, 10},
                              {11, 10, 11, 10}, {250, 10, 250, 10}, {1000, 10, 1000, 10}};
    for (const SpinCase& c : cases) {
        // Each case gets its own course, a new wizard and a default testing record, so nothing
        // carries over.
        OneChapter(c.items);
        Make();
        *stHdr = selfTestHdr();
        EXPECT_TRUE(Run([&] {
            ToPageThree();
            EXPECT_EQ(Count()->GetValue(), wxString::Format("%d", c.items));
            EXPECT_EQ(Spin()->GetMin(), c.min) << c.items << " items";
            EXPECT_EQ(Spin()->GetMax(), c.max) << c.items << " items";
            EXPECT_EQ(Spin()->GetValue(), c.value) << c.items << " items";
            // Both boxes show their longest value whole.
            const wxString longest = wxString::Format("%d", c.max);
            EXPECT_GE(Spin()->GetSize().x, Spin()->GetSizeFromTextSize(Spin()->GetTextExtent(longest).x).x);
            EXPECT_GE(Count()->GetSize().x, Count()->GetSizeFromTextSize(Count()->GetTextExtent(longest).x).x);
            Next(*wizard);
        }));
        // Finish stores the items in scope and the preset shown, untouched by the test.
        EXPECT_EQ(stHdr->numElements, c.items);
        EXPECT_EQ(stHdr->numQuestions, c.value) << c.items << " items";
    }
}

// Back stores the number chosen; showing the page again offers the preset
// anew, and Finish stores what is shown then.
TEST_F(TestingWizardTest, BackStoresTheNumberAndShowingAgainPresetsAnew) {
    OneChapter(7);
    Make();
    EXPECT_TRUE(Run([&] {
        ToPageThree();
        Spin()->SetValue(5);
        Back(*wizard);
        // Back from page 3 stores the 5 just set.
        EXPECT_EQ(stHdr->numQuestions, 5);
        Next(*wizard);
        // Shown again, page 3 offers the preset 7, not the stored 5.
        EXPECT_EQ(Spin()->GetValue(), 7);
        Spin()->SetValue(3);
        Next(*wizard);
    }));
    EXPECT_EQ(stHdr->numQuestions, 3);
}

// Another scope on page 1 reaches page 3 with its own count and range.
TEST_F(TestingWizardTest, ANewScopeGivesPageThreeItsCount) {
    // Chapter 2 has 9 items and is chosen; scope 1 adds chapter 1 to give 4+9 = 13, above ten, so
    // the range becomes 10 to 13.
    WriteUnit("Unit01.lzq", 1, {{1, "A", 4}, {2, "B", 9}});
    Choose(1, 2);
    Make();
    EXPECT_TRUE(Run([&] {
        ToPageThree();
        EXPECT_EQ(Count()->GetValue(), "9");
        Back(*wizard);
        Back(*wizard);
        // 300003 is the testing scope box; two Backs return to page 1 first.
        Find<wxRadioBox>(*wizard, 300003)->SetSelection(1);
        ToPageThree();
        EXPECT_EQ(Count()->GetValue(), "13");
        EXPECT_EQ(Spin()->GetMin(), 10);
        EXPECT_EQ(Spin()->GetMax(), 13);
        Spin()->SetValue(12);
        Next(*wizard);
    }));
    EXPECT_EQ(stHdr->testScope, 1);
    EXPECT_EQ(stHdr->numQuestions, 12);
}

// Typed text outside the range or no number at all is read within the range.
TEST_F(TestingWizardTest, TypedTextIsReadWithinTheRange) {
    OneChapter(7);
    Make();
    struct Typed {
        const char* text;
        int read;
    };
    // Traced for 7 items: 99 is read as the maximum 7, 0 and abc as the minimum 1, 4 as itself.
    for (const Typed& t : {Typed{"99", 7}, Typed{"0", 1}, Typed{"abc", 1}, Typed{"4", 4}}) {
        // A new wizard for each typed text; the one made above is replaced.
        Make();
        EXPECT_TRUE(Run([&] {
            ToPageThree();
            Spin()->SetValue(wxString(t.text));
            Next(*wizard);
        }));
        EXPECT_EQ(stHdr->numQuestions, t.read) << t.text;
    }
}

TEST_F(TestingWizardTest, PageThreeControlsAndTexts) {
    OneChapter(3);
    Make();
    // Before the wizard is run, page 3 holds the spin's own defaults 0 to 100 and an empty count,
    // which only change when the page is shown.
    EXPECT_TRUE(Count()->HasFlag(wxTE_READONLY));
    EXPECT_TRUE(Count()->HasFlag(wxTE_CENTRE));
    EXPECT_EQ(Count()->GetValue(), "");
    EXPECT_GE(Count()->GetSize().x, 60);
    EXPECT_TRUE(Spin()->HasFlag(wxSP_ARROW_KEYS));
    EXPECT_EQ(Spin()->GetMin(), 0);
    EXPECT_EQ(Spin()->GetMax(), 100);
    EXPECT_EQ(Spin()->GetValue(), 0);
    EXPECT_GE(Spin()->GetSize().x, 60);

    // Texts in page order: the three headings, then the count note, the question note and the
    // prompt of page 3.
    const std::vector<wxString> texts = PageTexts(*wizard);
    EXPECT_EQ(texts, (std::vector<wxString>{"Testing Options", "Testing Options", "Testing Options",
                                            "Based on the previous options you selected, this value\n"
                                            "represents the number of elements that can be included\n"
                                            "in your testing questions.",
                                            "Please select how many questions you wish to have for this test.\n"
                                            "The questions will be selected from the total number displayed\n"
                                            "above, and the order of those questions will be presented at\n"
                                            "random.",
                                            "How many questions do you want?"}));
}

}  // namespace
}  // namespace wizardtest
