// The dialogs as built: their classes known by name, the fonts and colours
// of their boxes and buttons, and sizes that never cut a control's own text.
#include <wx/button.h>
#include <wx/textctrl.h>

#include <memory>

#include "FakePlayer.h"
#include "QuestionFixture.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "widgets/Fonts.h"

namespace {

// Checks that the four question and score dialog classes are registered with the toolkit under
// their own names, and that each one's default constructor makes an object without a native
// window. The fixture tests that follow build each dialog with a null parent and check its sizes,
// fonts, colours, captions and default button. The score dialog is also checked for read-only
// result boxes. ExpectWhole holds every listed control to a minimum size and to the size its own
// content asks for.
TEST(QuestionDialogClasses, AreKnownToTheToolkitByNameAndMakeNoWindowByDefault) {
    // Naming the classes here links them in.
    const wxClassInfo* const classes[] = {wxCLASSINFO(ExamReadingSkills), wxCLASSINFO(ExamHearingSkills),
                                          wxCLASSINFO(ExamWritingSkillsReview), wxCLASSINFO(GradeTest)};
    // Must stay in the same order as classes, since the loop pairs the two arrays by index.
    const char* const names[] = {"ExamReadingSkills", "ExamHearingSkills", "ExamWritingSkillsReview", "GradeTest"};
    for (size_t i = 0; i < WXSIZEOF(names); ++i) {
        // The pointer is compared with the wxCLASSINFO entry, so a lookup that finds another class
        // of the same name, or none, fails here.
        wxClassInfo* info = wxClassInfo::FindClass(names[i]);
        ASSERT_EQ(info, classes[i]) << names[i];
        // CreateObject uses the default constructor; the unique_ptr deletes the object at the end
        // of each pass.
        std::unique_ptr<wxObject> made(info->CreateObject());
        auto* window = dynamic_cast<wxDialog*>(made.get());
        ASSERT_NE(window, nullptr) << names[i];
        // A null handle shows that the default constructor created no native window, so a plain
        // delete through the unique_ptr is enough.
        EXPECT_FALSE(window->GetHandle()) << names[i];
    }
}

// A control's id and its minimum size; a width of zero or less leaves the width unchecked.
struct Sized {
    int id;
    wxSize given;
};

// At least the size given, and at least what its own text needs.
void ExpectWhole(wxWindow* dialog, const Sized& c) {
    wxWindow* w = dialog->FindWindow(c.id);
    ASSERT_NE(w, nullptr) << c.id;
    const wxSize size = w->GetSize();
    if (c.given.x > 0) {
        EXPECT_GE(size.x, c.given.x) << c.id;
    }
    // The height is checked for every control, whatever the width.
    EXPECT_GE(size.y, c.given.y) << c.id;
    // Dropping the cached best size and the minimum size makes GetBestSize work out again what the
    // content needs, without the size set at build time. The control keeps no minimum size
    // afterwards, but its real size was read first.
    w->InvalidateBestSize();
    w->SetMinSize(wxDefaultSize);
    const wxSize natural = w->GetBestSize();
    EXPECT_GE(size.x, natural.x) << c.id << " cuts its text";
    EXPECT_GE(size.y, natural.y) << c.id << " cuts its text";
}

class LayoutTest : public questions::QuestionFixture {
protected:
    guitest::FakePlayer fake;
};

TEST_F(LayoutTest, TheReadingQuestion) {
    ExamReadingSkills dialog(nullptr);
    // Widths of 600 and 250 and heights of 70, 45 and 30 are floors; ExpectWhole also asks for the
    // content's best size.
    for (const Sized& c :
         {Sized{ExamReadingSkills::ID_THAIWORDTEXT18, {600, 70}}, Sized{ExamReadingSkills::ID_CHOICEATEXT18, {250, 45}},
          Sized{ExamReadingSkills::ID_CHOICEDTEXT18, {250, 45}}, Sized{ExamReadingSkills::ID_PREVIOUS18, {100, 30}},
          Sized{ExamReadingSkills::ID_GRADETEST18, {100, 30}}, Sized{ExamReadingSkills::ID_RETURN18, {100, 30}}})
        ExpectWhole(&dialog, c);
    const wxFont thai = dialog.FindWindow(ExamReadingSkills::ID_THAIWORDTEXT18)->GetFont();
    EXPECT_EQ(thai.GetPointSize(), 28);
    EXPECT_EQ(thai.GetFaceName(), ThaiFaceName());
    // Only choice A's face is checked to show the English choices stay off the Thai face.
    EXPECT_NE(dialog.FindWindow(ExamReadingSkills::ID_CHOICEATEXT18)->GetFont().GetFaceName(), ThaiFaceName())
        << "the English choices keep the default font";
    EXPECT_EQ(dialog.GetTitle(), "Thai Reading Skills - Test Question");
    EXPECT_EQ(dialog.GetId(), ExamReadingSkills::ID_EXAMREADINGSKILLS);
}

TEST_F(LayoutTest, TheHearingQuestion) {
    ExamHearingSkills dialog(nullptr);
    // A width of -1 checks only the play button's height of 30.
    for (const Sized& c :
         {Sized{ExamHearingSkills::ID_THAIWORDORPHRASE19, {-1, 30}},
          Sized{ExamHearingSkills::ID_CHOICEATEXT19, {600, 50}}, Sized{ExamHearingSkills::ID_CHOICEDTEXT19, {600, 50}},
          Sized{ExamHearingSkills::ID_NEXT19, {100, 30}}, Sized{ExamHearingSkills::ID_GRADETEST19, {100, 30}}})
        ExpectWhole(&dialog, c);
    // Walking the ids from A to D assumes they are consecutive, so B and C are checked too.
    for (int id = ExamHearingSkills::ID_CHOICEATEXT19; id <= ExamHearingSkills::ID_CHOICEDTEXT19; ++id) {
        EXPECT_EQ(dialog.FindWindow(id)->GetFont().GetPointSize(), 24);
        EXPECT_EQ(dialog.FindWindow(id)->GetFont().GetFaceName(), ThaiFaceName());
    }
    wxWindow* play = dialog.FindWindow(ExamHearingSkills::ID_THAIWORDORPHRASE19);
    EXPECT_EQ(play->GetForegroundColour(), wxColour(0, 255, 255));
    EXPECT_EQ(play->GetBackgroundColour(), wxColour(128, 128, 192));
    // With no default item, no button is bound to the default action.
    EXPECT_EQ(dialog.GetDefaultItem(), nullptr);
}

TEST_F(LayoutTest, TheWritingReview) {
    ExamWritingSkillsReview dialog(nullptr);
    for (const Sized& c : {Sized{ExamWritingSkillsReview::ID_YOURANSWERTEXT33, {600, 70}},
                           Sized{ExamWritingSkillsReview::ID_CORRECTANSWERTEXT33, {600, 70}},
                           Sized{ExamWritingSkillsReview::ID_DESCRIPTIONTEXT33, {-1, 40}},
                           Sized{ExamWritingSkillsReview::ID_GRADETEST33, {100, 30}}})
        ExpectWhole(&dialog, c);
    for (int id : {ExamWritingSkillsReview::ID_YOURANSWERTEXT33, ExamWritingSkillsReview::ID_CORRECTANSWERTEXT33}) {
        EXPECT_EQ(dialog.FindWindow(id)->GetFont().GetPointSize(), 28);
        EXPECT_TRUE(dialog.FindWindow(id)->IsEnabled()) << "editable, as the learner may try";
    }
    EXPECT_EQ(dialog.GetDefaultItem(), nullptr);
}

TEST_F(LayoutTest, TheScoreDialog) {
    // Made on the heap and ended with Destroy, the usual way to dispose of a top-level window.
    auto* dialog = new GradeTest(nullptr);
    EXPECT_EQ(dialog->GetTitle(), "Grade Test");
    EXPECT_EQ(dialog->GetId(), GradeTest::ID_GRADETEST);
    for (int id : {GradeTest::ID_CORRECT_ID, GradeTest::ID_INCORRECT_ID, GradeTest::ID_PERCENTAGE_ID}) {
        // The cast yields null for a control that is not a text box, and the ASSERT stops before
        // IsEditable is called on it.
        auto* box = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->IsEditable());
    }
    dialog->Destroy();
}

}  // namespace
