// Pictures of the program on the sample course for the README. They are taken
// only when VELMOR_SCREENSHOT_DIR names the folder to write them to
// (scripts/screenshots sets it); an ordinary test run skips them and writes
// nothing.
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "FakePlayer.h"
#include "GuiTest.h"
#include "Screenshot.h"
#include "app/MainFrame.h"
#include "content/Globals.h"
#include "content/Scope.h"
#include "reference/ThaiAlphabetConsonants.h"
#include "testing/ExamReadingSkills.h"
#include "testing/core/Exam.h"

namespace {

// Pixels off the background that a drawn line of Thai covers, and not a
// caret or a frame.
constexpr size_t kDrawnPixels = 120;
constexpr int kInset = 8;

// The whole window as the X server shows it, menu bar, tool bar and status
// bar included (a window DC of a frame sees neither those nor its panel's
// children). No window manager draws a title bar under Xvfb.
bool Shoot(wxWindow* window, const wxString& path) {
    const wxRect r = window->GetScreenRect();
    const wxString crop = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y);
    const wxString args[] = {"import", "-window", "root", "-crop", crop, "+repage", "-quality", "95", path};
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : args) argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    return wxExecute(argv.data(), wxEXEC_SYNC) == 0 && wxFileName::FileExists(path);
}

// Whether the part of `image` in `part` holds dark text, as an active
// window draws it (an inactive one greys its texts).
bool HasDarkText(const wxImage& image, const wxRect& part) {
    const wxRect inside = part.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
    for (int y = inside.GetTop(); y <= inside.GetBottom(); ++y)
        for (int x = inside.GetLeft(); x <= inside.GetRight(); ++x)
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 3 * 0x50) return true;
    return false;
}

// Waits, without sleeping, for the toolkit to draw text into `box`.
bool Drawn(wxWindow* box) {
    return guitest::RunUntil(
        [box] { return guitest::Measure(guitest::Grab(box), kInset).offBackground > kDrawnPixels; }, 5000);
}

// The static text of `parent` that reads `label`.
wxWindow* Label(wxWindow* parent, const wxString& label) {
    for (wxWindow* child : parent->GetChildren())
        if (child->IsKindOf(wxCLASSINFO(wxStaticText)) && child->GetLabel() == label) return child;
    ADD_FAILURE() << "no label " << label;
    return parent;
}

void Choose(wxWindow* window, int entry) {
    auto* chooser = static_cast<wxComboBox*>(window);
    chooser->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_COMBOBOX, chooser->GetId());
    chosen.SetEventObject(chooser);
    chosen.SetInt(entry);
    chooser->GetEventHandler()->ProcessEvent(chosen);
}

class ReadmeScreenshots : public testing::Test {
protected:
    void SetUp() override {
        if (const char* dir = std::getenv("VELMOR_SCREENSHOT_DIR"); dir && *dir) folder = wxString::FromUTF8(dir);
        if (folder.empty()) GTEST_SKIP() << "VELMOR_SCREENSHOT_DIR names no folder";
        ASSERT_TRUE(wxFileName::DirExists(guitest::StageDataFiles())) << "no staged sample course";
        installPath = guitest::StageRoot();
        dataFilesPath = guitest::StageDataFiles();
        frame = new MainFrame(nullptr, MainFrame::ID_MAINFRAME, "Velmorandix", wxDefaultPosition, wxSize(800, 600),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        frame->Show();
        guitest::Pump();
    }
    void TearDown() override {
        stopped = true;
        if (frame) frame->Destroy();
        guitest::Pump();
        installPath.clear();
        dataFilesPath.clear();
        currUnitNumber = 0;
    }

    // Gives `focus` the focus and shoots its window once the shot shows it
    // active wherever `watched` lie (the toolkit fades its parts to active
    // one by one).
    void Save(wxWindow* focus, const wxString& name) { Save(focus, {focus}, name); }
    void Save(wxWindow* focus, const std::vector<wxWindow*>& watched, const wxString& name) {
        auto* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(focus));
        const wxString path = folder + "/" + name;
        auto shotActive = [&] {
            if (!top->IsActive() || !Shoot(top, path)) return false;
            const wxImage shot(path, wxBITMAP_TYPE_PNG);
            for (wxWindow* part : watched) {
                wxRect area = part->GetScreenRect();
                area.Offset(-top->GetScreenPosition());
                if (!HasDarkText(shot, area)) return false;
            }
            return true;
        };
        // With no window manager the X server gives the keyboard to the window
        // under the pointer, and the toolkit does not always hear of it: the
        // pointer leaves and comes back into a corner of the window's margin,
        // where nothing lights up under it, until the window is drawn active.
        const wxRect area = top->GetScreenRect();
        const wxSize screen = wxGetDisplaySize();
        bool active = false;
        for (int attempt = 0; attempt < 10 && !active; ++attempt) {
            wxUIActionSimulator().MouseMove(screen.x - 1, screen.y - 1);
            guitest::Pump();
            wxUIActionSimulator().MouseMove(area.GetLeft() + 2, area.GetBottom() - 2);
            top->Raise();
            focus->SetFocus();
            active = guitest::RunUntil(shotActive, 1000);
        }
        EXPECT_TRUE(active) << path;
    }

    wxString folder;
    // Looks for the question dialog from inside the test's modal loop.
    std::function<void()> look;
    bool stopped = false;
    bool questionDrawn = false;
    guitest::FakePlayer fake;
    wxWeakRef<MainFrame> frame;
};

TEST_F(ReadmeScreenshots, MainWindow) {
    Choose(frame->FindWindow(MainFrame::ID_UNIT_CB), 1);
    guitest::Pump();
    ASSERT_TRUE(Drawn(frame->FindWindow(MainFrame::ID_UNIT_CB)));
    Save(frame->FindWindow(MainFrame::ID_UNIT_CB),
         {frame->GetMenuBar(), frame->FindWindow(MainFrame::ID_UNIT_CB), frame->FindWindow(MainFrame::ID_CHAPTER_CB)},
         "main-window.png");
}

TEST_F(ReadmeScreenshots, ConsonantLesson) {
    // As the Reference menu opens it, shown without a modal loop.
    wxWeakRef<wxDialog> lesson = new ThaiAlphabetConsonants(frame, ThaiAlphabetConsonants::ID_THAIALPHABETCONSONANTS,
                                                            "Thai Alphabet (Consonants)", wxDefaultPosition,
                                                            wxSize(400, 300), MainFrame::kDialogStyle);
    lesson->Show();
    lesson->FindWindow(ThaiAlphabetConsonants::ID_RETURN4)->SetFocus();  // no caret in the Thai box
    guitest::Pump();
    const bool drawn = Drawn(lesson->FindWindow(ThaiAlphabetConsonants::ID_THAICHARACTER));
    if (drawn)
        Save(lesson->FindWindow(ThaiAlphabetConsonants::ID_RETURN4),
             {lesson->FindWindow(ThaiAlphabetConsonants::ID_RETURN4), Label(lesson, "Dictionary Order"),
              Label(lesson, "Ending of Syllable")},
             "lesson.png");
    lesson->Destroy();
    EXPECT_TRUE(drawn);
}

TEST_F(ReadmeScreenshots, ReadingQuestion) {
    Choose(frame->FindWindow(MainFrame::ID_UNIT_CB), 1);
    currChapterNumber = 1;
    selfTestHdr settings;
    settings.testScope = 0;
    settings.numElements = CountElements(currUnitNumber, currChapterNumber, 0).GetElementCount();
    settings.numQuestions = 5;
    settings.testReading = true;
    ASSERT_GE(settings.numElements, settings.numQuestions);
    stHdr = &settings;
    std::srand(7);  // the same questions every time
    look = [this] {
        if (stopped) return;
        auto* dialog =
            dynamic_cast<ExamReadingSkills*>(wxWindow::FindWindowById(ExamReadingSkills::ID_EXAMREADINGSKILLS));
        if (!dialog || !dialog->IsModal()) {
            frame->CallAfter(look);
            return;
        }
        guitest::Pump();
        questionDrawn = Drawn(dialog->FindWindow(ExamReadingSkills::ID_THAIWORDTEXT18));
        if (questionDrawn)
            Save(dialog->FindWindow(ExamReadingSkills::ID_RETURN18),
                 {dialog->FindWindow(ExamReadingSkills::ID_RETURN18), Label(dialog, "Thai Word or Phrase")},
                 "test-question.png");
        guitest::Press(dialog, ExamReadingSkills::ID_RETURN18);
    };
    {
        guitest::AllowModal allow;
        frame->CallAfter(look);
        Exam exam(frame, stHdr);
        exam.PerformTesting();
    }
    stopped = true;
    stHdr = nullptr;
    currChapterNumber = 0;
    EXPECT_TRUE(questionDrawn);
}

}  // namespace
