// Every built dialog on the sample course, shown as the learner sees it, card
// by card: no single-line box is narrower than its best width for any value
// it shows, and no chooser narrower than its longest entry.
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <memory>

#include "../questions/ModalScript.h"
#include "FakePlayer.h"
#include "GuiTest.h"
#include "SampleQuestions.h"
#include "StagedCourseTest.h"
#include "app/About.h"
#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/ThaiChapterNotes.h"
#include "chapter/ThaiChapterWork.h"
#include "chapter/ThaiVocabulary.h"
#include "content/Globals.h"
#include "content/UnitList.h"
#include "reference/AlphaDrills.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "reference/ThaiAlphabetVowels.h"
#include "reference/ThaiLanguageNotes.h"
#include "reference/ThaiTones.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/testingWizard.h"
#include "widgets/ControlSizes.h"

namespace {

constexpr long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX;

// GTK measures an entry's inner margins from its current allocation, which
// moves them by up to three pixels between two measurements of one text.
constexpr int kMarginSlack = 3;

struct Shortfall {
    wxString box, value;
    int width = 0, best = 0;
};

// The worst shortfall of each box over every state the walk shows.
class Survey {
public:
    void Look(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* box = dynamic_cast<wxTextCtrl*>(child); box && !box->IsMultiLine()) Note(box, box->GetValue());
            if (auto* chooser = dynamic_cast<wxComboBox*>(child))
                for (unsigned i = 0; i < chooser->GetCount(); ++i) Note(chooser, chooser->GetString(i));
        }
    }
    void ExpectNoneCut(const wxString& dialog) const {
        for (const auto& [id, s] : worst)
            EXPECT_GE(s.width + kMarginSlack, s.best)
                << dialog << " box " << id << " is " << s.width << " wide, its best width for \""
                << s.value.utf8_string() << "\" is " << s.best;
    }

private:
    void Note(wxControl* control, const wxString& value) {
        Shortfall& s = worst[control->GetId()];
        const int best = BestSizeFor(control, value).x;
        if (best - control->GetSize().x <= s.best - s.width) return;
        s = {wxString(), value, control->GetSize().x, best};
    }
    std::map<int, Shortfall> worst;
};

struct DialogWalk {
    const char* name;
    std::function<wxDialog*()> make;
    int nextId;  // the button that steps through the cards, 0 for none
};

wxDialog* Shown(wxDialog* dialog) {
    dialog->Show();
    guitest::RunUntil([] { return false; }, 150);  // fitted once shown
    return dialog;
}

void Walk(const DialogWalk& walk, Survey& survey) {
    wxDialog* dialog = Shown(walk.make());
    survey.Look(dialog);
    for (int card = 0; walk.nextId && card < 200 && dialog->FindWindow(walk.nextId)->IsEnabled(); ++card) {
        guitest::Press(dialog, walk.nextId);
        survey.Look(dialog);
    }
    dialog->Destroy();
    guitest::Pump();
}

template <class Dialog>
std::function<wxDialog*()> Make(const wxString& caption) {
    return
        [caption] { return new Dialog(nullptr, wxID_ANY, caption, wxDefaultPosition, wxSize(400, 300), kDialogStyle); };
}

class BoxSizes : public layouttest::StagedCourseTest {};

TEST_F(BoxSizes, ReferenceDialogsShowEveryValueWhole) {
    const DialogWalk walks[] = {
        {"consonants", Make<ThaiAlphabetConsonants>("Thai Alphabet (Consonants)"), ThaiAlphabetConsonants::ID_NEXT4},
        {"vowels", Make<ThaiAlphabetVowels>("Thai Alphabet (Vowels)"), ThaiAlphabetVowels::ID_NEXT5},
        {"tones", Make<ThaiTones>("Thai Tones"), 0},
        {"drills", Make<AlphaDrills>("Alpha Drills"), 0},
        {"language notes", Make<ThaiLanguageNotes>("Language Notes"), 0},
        {"about", Make<About>("About Velmorandix"), 0},
    };
    for (const DialogWalk& walk : walks) {
        Survey survey;
        Walk(walk, survey);
        survey.ExpectNoneCut(walk.name);
    }
}

TEST_F(BoxSizes, ChapterDialogsShowEveryValueWhole) {
    ASSERT_NE(firstUL, nullptr);
    Survey notes, vocabulary, work;
    for (unitListEntry* unit = firstUL; unit; unit = unit->next) {
        currUL = unit;
        currUnitNumber = unit->number;
        for (chapterListEntry* chapter = unit->firstChapter; chapter; chapter = chapter->next) {
            currChapterNumber = chapter->number;
            Walk({"chapter notes", Make<ThaiChapterNotes>("Chapter Notes"), 0}, notes);
            Walk({"vocabulary", Make<ThaiVocabulary>("Vocabulary (Words, Phrases And Sentences)"),
                  ThaiVocabulary::ID_NEXTBTN11},
                 vocabulary);
        }
    }
    Walk({"chapter work", Make<ThaiChapterWork>("Chapter Work"), 0}, work);
    chapterWorkDialogEnabled = false;
    notes.ExpectNoneCut("chapter notes");
    vocabulary.ExpectNoneCut("vocabulary");
    work.ExpectNoneCut("chapter work");
}

TEST_F(BoxSizes, DictionaryOrderAndCharacterClassStandEqually) {
    wxDialog* dialog = Shown(Make<ThaiAlphabetConsonants>("Thai Alphabet (Consonants)")());
    const wxWindow* order = dialog->FindWindow(ThaiAlphabetConsonants::ID_DICTIONARYORDER);
    const wxWindow* kind = dialog->FindWindow(ThaiAlphabetConsonants::ID_CHARACTERCLASS);
    EXPECT_EQ(order->GetSize().y, kind->GetSize().y);
    EXPECT_EQ(kind->GetSize().x, 70) << "a box that shows its text keeps its given width";
    dialog->Destroy();
    guitest::Pump();
}

class SampleCourseBoxes : public BoxSizes {
protected:
    void SetUp() override {
        BoxSizes::SetUp();
        ASSERT_TRUE(layouttest::ChooseWholeCourse());
    }
    guitest::FakePlayer player;
    guitest::MessageBoxRecorder boxes;
};

// The question dialogs, in the test and in its review, over every item.
template <class Dialog>
void WalkQuestions(int skill, int mode, Survey& survey) {
    layouttest::SampleQuestions course(skill);
    ASSERT_NE(firstEQ, nullptr);
    ceq->question = currEQ = firstEQ;
    testingMode = mode;
    auto* dialog = static_cast<Dialog*>(Shown(new Dialog(nullptr)));
    course.Each([&] {
        dialog->UpdateDisplay();
        survey.Look(dialog);
    });
    dialog->Destroy();
    guitest::Pump();
}

TEST_F(SampleCourseBoxes, QuestionDialogsShowEveryItemWhole) {
    Survey reading, hearing, writing, review;
    for (int mode : {0, 1}) {
        WalkQuestions<ExamReadingSkills>(0, mode, reading);
        WalkQuestions<ExamHearingSkills>(1, mode, hearing);
    }
    WalkQuestions<ExamWritingSkills>(2, 0, writing);
    WalkQuestions<ExamWritingSkillsReview>(2, 1, review);
    reading.ExpectNoneCut("reading question");
    hearing.ExpectNoneCut("hearing question");
    writing.ExpectNoneCut("writing question");
    review.ExpectNoneCut("writing review");
}

TEST_F(SampleCourseBoxes, TheScoreShowsAWholeRunOfTheSampleCourse) {
    numCorrect = numIncorrect = layouttest::CourseItemCount();
    Survey survey;
    for (float percentage : {100.0f, 0.0f}) {
        percentageCorrect = percentage;
        wxDialog* dialog = Shown(new GradeTest(nullptr));
        survey.Look(dialog);
        dialog->Destroy();
        guitest::Pump();
    }
    numCorrect = numIncorrect = 0;
    percentageCorrect = 0.0f;
    survey.ExpectNoneCut("score");
}

// The presenters, each item of the sample course shown whole in its boxes.
TEST_F(SampleCourseBoxes, ExercisePresentersShowEveryItemWhole) {
    struct Shows {
        wxString thai, phonics;
    };
    std::vector<Shows> items;
    WalkScopeItems(2, [&](const ScopeItem& item) {
        items.push_back({item.Value("THAI_STRING"), item.Value("ENGLISH_PHONICS")});
    });
    ASSERT_FALSE(items.empty());
    const struct {
        const char* name;
        std::function<ExercisePresenter*()> make;
    } presenters[] = {
        {"listening", [] { return new ExercisesListeningAndWriting(nullptr); }},
        {"reading", [] { return new ExercisesReadingAndSpeaking(nullptr); }},
        {"recognition", [] { return new ExercisesRecognitionAndMeaning(nullptr); }},
    };
    for (const auto& p : presenters) {
        Survey survey;
        ExercisePresenter* presenter = p.make();
        Shown(presenter);
        for (const Shows& item : items) {
            presenter->ThaiText()->ChangeValue(item.thai);
            if (presenter->PhonicsText()) presenter->PhonicsText()->ChangeValue(item.phonics);
            survey.Look(presenter);
        }
        presenter->Destroy();
        guitest::Pump();
        survey.ExpectNoneCut(p.name);
    }
}

// The testing wizard run modally on the staged course, its choices stored in
// a record of the test's own.
void RunTestingWizard() {
    selfTestHdr settings;
    stHdr = &settings;
    {
        testingWizard wizard(nullptr);
        wizard.Run();
    }
    stHdr = nullptr;
}

// The testing wizard's count of every item of the course, on its last page.
TEST_F(SampleCourseBoxes, TheTestingWizardShowsTheWholeCourseCount) {
    Survey survey;
    wxString count;
    questions::ModalScript script([&](wxDialog* wizard) {
        wxDynamicCast(wizard->FindWindow(WizardPage1::ID_SCOPERADIOBOX), wxRadioBox)->SetSelection(2);
        guitest::Press(wizard, wxID_FORWARD);
        guitest::Press(wizard, wxID_FORWARD);
        wxWindow* box = wizard->FindWindow(WizardPage3::ID_ELEMENTCOUNTTEXT);
        wxWindow* page = box->GetParent();
        // Once the page is drawn, styled as the learner sees it, every control
        // stands as tall as it needs, measured afresh. A single-line box's own
        // estimate grows with the height it is given, so the toolkit judges
        // those: one given less than its minimum fails the run through the
        // toolkit's log.
        EXPECT_TRUE(guitest::WaitUntilDrawn(page));
        for (wxWindow* child : page->GetChildren()) {
            if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->IsSingleLine()) continue;
            child->InvalidateBestSize();
            EXPECT_GE(child->GetSize().y, child->GetBestSize().y)
                << child->GetClassInfo()->GetClassName() << " " << child->GetId();
        }
        count = wxDynamicCast(box, wxTextCtrl)->GetValue();
        survey.Look(page);
        wizard->EndModal(wxID_CANCEL);
    });
    RunTestingWizard();
    EXPECT_EQ(count, wxString::Format("%d", layouttest::CourseItemCount()));
    survey.ExpectNoneCut("testing wizard");
}

// The window manager may answer an earlier resize after a later one: once
// the testing wizard has grown for its last page, the earlier size coming
// back leaves that page laid out whole.
TEST_F(SampleCourseBoxes, TheTestingWizardKeepsItsGrownPageThroughALateEarlierSize) {
    bool grew = false;
    wxSize pageBefore, pageAfter, pageNeeds;
    questions::ModalScript script([&](wxDialog* wizard) {
        guitest::Press(wizard, wxID_FORWARD);
        const wxSize earlier = wizard->GetSize();
        guitest::Press(wizard, wxID_FORWARD);
        wxWindow* page = wizard->FindWindow(WizardPage3::ID_ELEMENTCOUNTTEXT)->GetParent();
        EXPECT_TRUE(guitest::WaitUntilDrawn(page));
        // The growth for the drawn page comes after its first drawing, and the
        // manager answers it in its own time: wait for it, and for the page
        // laid out whole in it.
        grew = guitest::RunUntil([&] { return wizard->GetSize().y > earlier.y; }, 5000);
        guitest::RunUntil(
            [&] {
                page->InvalidateBestSize();
                pageNeeds = page->GetBestSize();
                return page->GetSize().y >= pageNeeds.y;
            },
            5000);
        pageBefore = page->GetSize();
        wizard->SetSize(earlier);  // as the manager's late answer sets it
        guitest::Pump();
        pageAfter = page->GetSize();
        wizard->EndModal(wxID_CANCEL);
    });
    RunTestingWizard();
    ASSERT_TRUE(grew) << "the last page never made the wizard grow";
    EXPECT_EQ(pageAfter, pageBefore);
    EXPECT_GE(pageAfter.y, pageNeeds.y);
}

}  // namespace
