/*
 * Shows the score of a graded test and lets the learner step through its questions again. The
 * constructor fills three read-only boxes and a pass or fail message from the global numCorrect,
 * numIncorrect and percentageCorrect, so those must already be scored, as ScoreQuestions does,
 * before the dialog is built. Review Test builds one dialog for each skill the settings chose,
 * parented to the window given to the constructor. It then walks the global question list through
 * currEQ and ceq, showing each question modally in its skill's dialog. Return and the close box
 * both destroy the dialog.
 */
#include "testing/GradeTest.h"

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>

#include "content/Globals.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/core/TestRecords.h"
#include "widgets/DialogCreation.h"
#include "widgets/WideWindowId.h"

wxIMPLEMENT_DYNAMIC_CLASS(GradeTest, wxDialog);

wxBEGIN_EVENT_TABLE(GradeTest, DeferredDestroyDialog)
    EVT_BUTTON(ID_REVIEWTEST_ID, GradeTest::OnReviewTestIdClick)
    EVT_BUTTON(ID_RETURN_ID, GradeTest::OnReturnIdClick)
    EVT_CLOSE(GradeTest::OnCloseEvent)
wxEND_EVENT_TABLE()

namespace {
// The pass mark is a percentage and counts as a pass when reached exactly: 7 correct of 10 gives
// 70.00 and passes, while 6 of 10 gives 60.00 and fails.
constexpr float kPassMark = 70.0f;
}

GradeTest::GradeTest() = default;

GradeTest::GradeTest(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                     long style)
    : reviewParent(parent) {
    // ShowResult writes into the controls, so it can only run after Create has built them.
    Create(parent, id, caption, pos, size, style);
    ShowResult();
}

GradeTest::~GradeTest() = default;

bool GradeTest::Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style) {
    correctText = incorrectText = percentageText = nullptr;
    resultLabel = nullptr;
    reviewTestButton = returnButton = nullptr;
    // The controls are built through the callback passed here, so Create returns with every
    // pointer above set.
    return CreateDialogWindow(*this, parent, id, caption, pos, size, style, [this] { CreateControls(); });
}

void GradeTest::CreateControls() {
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    top->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // Each call adds one label and one read-only, centred box to the three-row, two-column grid
    // and returns the box, so the rows appear in the order of the calls.
    auto row = [&](const wxString& label, wxWindowID id) {
        grid->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* box = WithId(new wxTextCtrl(this, kCreationId, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                          wxTE_READONLY | wxTE_CENTRE),
                           id);
        grid->Add(box, 0, wxALIGN_CENTER | wxALL, 5);
        return box;
    };
    correctText = row(_("Number Answered Correctly:"), ID_CORRECT_ID);
    incorrectText = row(_("Number Answered Incorrectly:"), ID_INCORRECT_ID);
    percentageText = row(_("Percentage of Correct Answers:"), ID_PERCENTAGE_ID);

    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The constructor's call to ShowResult replaces this starting text.
    resultLabel = new wxStaticText(this, wxID_STATIC, _("You PASSED The Test"));
    top->Add(resultLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    reviewTestButton = WithId(new wxButton(this, kCreationId, _("Review Test")), ID_REVIEWTEST_ID);
    top->Add(reviewTestButton, 0, wxEXPAND | wxALL, 5);
    returnButton = WithId(new wxButton(this, kCreationId, _("Return")), ID_RETURN_ID);
    // Return is the default button and holds the focus, so Enter closes the score dialog.
    returnButton->SetDefault();
    returnButton->SetFocus();
    top->Add(returnButton, 0, wxEXPAND | wxALL, 5);
}

void GradeTest::ShowResult() {
    // Counts are zero-padded to three digits, so 7 shows as 007; a count above 999 simply shows
    // wider.
    correctText->ChangeValue(wxString::Format("%03d", numCorrect));
    incorrectText->ChangeValue(wxString::Format("%03d", numIncorrect));
    if (percentageCorrect >= kPassMark) {
        resultLabel->SetLabel("You PASSED The Exam");
        percentageText->SetBackgroundColour(wxTheColourDatabase->Find("GREEN"));
    } else {
        resultLabel->SetLabel("You FAILED The Exam");
        // On a fail the percentage is drawn in green on red; on a pass only the background turns
        // green.
        percentageText->SetForegroundColour(wxTheColourDatabase->Find("GREEN"));
        percentageText->SetBackgroundColour(wxTheColourDatabase->Find("RED"));
    }
    // The percentage is six characters wide with two decimals: 70 shows as " 70.00" and 100 as
    // "100.00".
    percentageText->ChangeValue(wxString::Format("%6.2f", static_cast<double>(percentageCorrect)));
    Layout();  // the message stays centred at its new width
}

void GradeTest::OnReviewTestIdClick(wxCommandEvent&) {
    if (!stHdr || !ceq) return;  // nothing of a test left to review
    testingMode = 1;
    const wxPoint pos = wxDefaultPosition;
    const wxSize size(400, 300);
    const long style = kQuestionDialogStyle;
    std::unique_ptr<ExamReadingSkills> reading;
    std::unique_ptr<ExamHearingSkills> hearing;
    std::unique_ptr<ExamWritingSkillsReview> writing;
    // Every chosen skill gets its dialog, whether or not a question uses it.
    if (stHdr->testReading)
        reading = std::make_unique<ExamReadingSkills>(reviewParent, ExamReadingSkills::ID_EXAMREADINGSKILLS,
                                                      _("Thai Reading Skills - Test Question"), pos, size, style);
    if (stHdr->testHearing)
        hearing = std::make_unique<ExamHearingSkills>(reviewParent, ExamHearingSkills::ID_EXAMHEARINGSKILLS,
                                                      _("Thai Hearing Skills - Test Question"), pos, size, style);
    if (stHdr->testWriting)
        writing =
            std::make_unique<ExamWritingSkillsReview>(reviewParent, ExamWritingSkillsReview::ID_EXAMWRITINGSKILLSREVIEW,
                                                      _("Thai Writing Skills - Test Question"), pos, size, style);

    // The walk always starts at the first question, numbered 1, whichever question was last shown
    // during the test.
    ceq->questionNumber = 1;
    currEQ = firstEQ;
    while (currEQ) {
        ceq->question = currEQ;
        ceq->skill = currEQ->skill;
        // Skills 0, 1 and 2 are reading, hearing and writing, the same values LoadTestingInfo
        // gives them from testReading, testHearing and testWriting.
        if (ceq->skill == 0 && reading) {
            reading->UpdateDisplay();
            reading->ShowModal();
        } else if (ceq->skill == 1 && hearing) {
            hearing->UpdateDisplay();
            hearing->ShowModal();
        } else if (ceq->skill == 2 && writing) {
            writing->UpdateDisplay();
            writing->ShowModal();
        } else {
            break;  // a question of a skill that was not chosen has no dialog to show it
        }
        // Only ceq->action is read after a showing, and nothing is stored back into the question,
        // so the answers stay as they were graded. Return ends the review. Previous on the first
        // question, Next on the last, or any other action shows the same question again: Next on
        // question 5 of 5 reopens question 5.
        if (ceq->action == EXAM_ACTION_RETURN) break;
        if (ceq->action == EXAM_ACTION_PREVIOUS && currEQ->prev) {
            currEQ = currEQ->prev;
            --ceq->questionNumber;
        } else if (ceq->action == EXAM_ACTION_NEXT && currEQ->next) {
            currEQ = currEQ->next;
            ++ceq->questionNumber;
        }
    }
    // The dialogs go at once, as the unique pointers leave the scope.
}

// Return ends the score dialog through Destroy, not EndModal.
void GradeTest::OnReturnIdClick(wxCommandEvent&) { Destroy(); }

// The close box takes the same path as Return, and the close event is not skipped.
void GradeTest::OnCloseEvent(wxCloseEvent&) {
    wxCommandEvent none(wxEVT_NULL, 0);
    OnReturnIdClick(none);
}

// The dialog uses no bitmap or icon resources: both lookups return the null objects, and tooltips
// are always on.
wxBitmap GradeTest::GetBitmapResource(const wxString&) { return wxNullBitmap; }
wxIcon GradeTest::GetIconResource(const wxString&) { return wxNullIcon; }
bool GradeTest::ShowToolTips() { return true; }
