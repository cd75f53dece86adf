// Under a window manager (the suite's run through under-window-manager):
// every presenter, wizard and question dialog is framed by the manager with
// a title bar and offers the close box; the help window opens and shrinks
// without a toolkit warning.
#include <wx/filename.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/toplevel.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "StagedCourseTest.h"
#include "app/HelpController.h"
#include "app/MainFrame.h"
#include "app/StartUp.h"
#include "chapter/ExercisesListeningAndWriting.h"
#include "chapter/ExercisesReadingAndSpeaking.h"
#include "chapter/ExercisesRecognitionAndMeaning.h"
#include "chapter/ExercisesWizard.h"
#include "testing/ExamHearingSkills.h"
#include "testing/ExamReadingSkills.h"
#include "testing/ExamWritingSkills.h"
#include "testing/ExamWritingSkillsReview.h"
#include "testing/GradeTest.h"
#include "testing/testingWizard.h"

// Last: the X headers define names such as None and Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

namespace {

// What the manager says of the windows of this process, read through a
// connection of our own.
class ManagerView {
public:
    ManagerView() : display(XOpenDisplay(nullptr)) {}
    ~ManagerView() {
        if (display) XCloseDisplay(display);
    }
    ManagerView(const ManagerView&) = delete;
    ManagerView& operator=(const ManagerView&) = delete;

    bool Managing() const { return display && !Longs(DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK").empty(); }

    // The managed window of this process with this title, or 0.
    Window Find(const wxString& title) const {
        for (unsigned long client : Longs(DefaultRootWindow(display), "_NET_CLIENT_LIST")) {
            const std::vector<unsigned long> pid = Longs(client, "_NET_WM_PID");
            if (!pid.empty() && pid[0] == static_cast<unsigned long>(getpid()) &&
                Text(client, "_NET_WM_NAME") == title.utf8_string())
                return client;
        }
        return 0;
    }
    // Left, right, top and bottom; empty until the manager has framed it.
    std::vector<unsigned long> FrameExtents(Window window) const { return Longs(window, "_NET_FRAME_EXTENTS"); }
    // The size of the window with the manager's frame around it, as wx gives
    // a top-level window's size; empty until the manager has framed it.
    wxSize FramedSize(Window window) const {
        XWindowAttributes attributes;
        const std::vector<unsigned long> extents = FrameExtents(window);
        if (extents.size() != 4 || !XGetWindowAttributes(display, window, &attributes)) return wxSize();
        return wxSize(attributes.width + static_cast<int>(extents[0] + extents[1]),
                      attributes.height + static_cast<int>(extents[2] + extents[3]));
    }
    // Asks for a new size as a pager or a learner's drag does: the manager
    // decides what the window gets.
    void Resize(Window window, int width, int height) const {
        XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XFlush(display);
    }
    bool MayClose(Window window) const {
        const Atom close = XInternAtom(display, "_NET_WM_ACTION_CLOSE", False);
        for (unsigned long action : Longs(window, "_NET_WM_ALLOWED_ACTIONS"))
            if (action == close) return true;
        return false;
    }

private:
    std::vector<unsigned char> Bytes(Window window, const char* name, int& format) const {
        Atom type = None;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        format = 0;
        std::vector<unsigned char> bytes;
        if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, AnyPropertyType,
                               &type, &format, &count, &after, &data) == Success &&
            data) {
            const size_t unit = format == 32 ? sizeof(long) : size_t(format / 8);
            bytes.assign(data, data + count * unit);
        }
        if (data) XFree(data);
        return bytes;
    }
    std::vector<unsigned long> Longs(Window window, const char* name) const {
        int format = 0;
        const std::vector<unsigned char> bytes = Bytes(window, name, format);
        std::vector<unsigned long> longs;
        if (format != 32) return longs;
        for (size_t at = 0; at + sizeof(long) <= bytes.size(); at += sizeof(long)) {
            long value = 0;
            std::memcpy(&value, bytes.data() + at, sizeof(long));
            longs.push_back(static_cast<unsigned long>(value));
        }
        return longs;
    }
    std::string Text(Window window, const char* name) const {
        int format = 0;
        const std::vector<unsigned char> bytes = Bytes(window, name, format);
        return format == 8 ? std::string(bytes.begin(), bytes.end()) : std::string();
    }

    Display* display;
};

struct Framed {
    const char* name;
    std::function<wxTopLevelWindow*()> make;  // as its opener makes it
};

class WindowFrames : public layouttest::StagedCourseTest {};

TEST_F(WindowFrames, EveryPresenterWizardAndQuestionHasATitleBarAndACloseBox) {
    ManagerView manager;
    if (!manager.Managing()) GTEST_SKIP() << "no window manager on this display";
    const Framed windows[] = {
        {"listening presenter", [] { return new ExercisesListeningAndWriting(nullptr); }},
        {"reading presenter", [] { return new ExercisesReadingAndSpeaking(nullptr); }},
        {"recognition presenter", [] { return new ExercisesRecognitionAndMeaning(nullptr); }},
        {"exercise wizard", [] { return new ExercisesWizard(nullptr); }},
        {"testing wizard", [] { return new testingWizard(nullptr); }},
        {"reading question", [] { return new ExamReadingSkills(nullptr); }},
        {"hearing question", [] { return new ExamHearingSkills(nullptr); }},
        {"writing question", [] { return new ExamWritingSkills(nullptr); }},
        {"writing review", [] { return new ExamWritingSkillsReview(nullptr); }},
        {"score", [] { return new GradeTest(nullptr); }},
    };
    for (const Framed& framed : windows) {
        wxTopLevelWindow* window = framed.make();
        window->Show();
        Window managed = 0;
        std::vector<unsigned long> extents;
        const bool seen = guitest::RunUntil(
            [&] {
                managed = manager.Find(window->GetTitle());
                if (managed) extents = manager.FrameExtents(managed);
                return extents.size() == 4;
            },
            5000);
        EXPECT_TRUE(seen) << framed.name << " was never framed by the manager";
        if (seen) {
            EXPECT_GT(extents[2], 0u) << framed.name << " has no title bar";
            EXPECT_TRUE(manager.MayClose(managed)) << framed.name << " has no close box";
        }
        window->Destroy();
        guitest::Pump();
    }
}

// Help > Introduction on the sample book, then the help window shrunk far
// below what it shows: the test main fails on any warning of a negative
// allocation or critical line meanwhile.
TEST_F(WindowFrames, HelpOpensAndShrinksWithoutToolkitWarnings) {
    ManagerView manager;
    if (!manager.Managing()) GTEST_SKIP() << "no window manager on this display";
    auto* help = new HelpController(wxHF_DEFAULT_STYLE);
    m_helpController = help;
    help->AddBookAtStartUp(wxFileName(guitest::StageRoot() + "/helpfiles/VelmorandixHelp.hhp"));
    MainFrame* frame = startup::OpenMainFrame();
    wxCommandEvent introduction(wxEVT_MENU, MainFrame::ID_HELPINTRODUCTION_MENUITEM);
    frame->GetEventHandler()->ProcessEvent(introduction);

    wxHtmlHelpFrame* helpFrame = help->GetFrame();
    ASSERT_NE(helpFrame, nullptr);
    // Framed, and the frame's size known to the toolkit too.
    Window managed = 0;
    auto agreed = [&] { return helpFrame->GetSize() == manager.FramedSize(managed); };
    EXPECT_TRUE(guitest::RunUntil(
        [&] {
            if (!managed) managed = manager.Find(helpFrame->GetTitle());
            return managed && manager.FramedSize(managed) != wxSize() && agreed();
        },
        5000))
        << "the help window was never framed by the manager";
    guitest::Pump();

    if (managed) {
        const wxSize opened = manager.FramedSize(managed);
        manager.Resize(managed, 250, 150);
        EXPECT_TRUE(guitest::RunUntil([&] { return manager.FramedSize(managed) != opened && agreed(); }, 5000))
            << "the manager never answered the new size";
        guitest::Pump();
        EXPECT_EQ(helpFrame->GetSize(), helpFrame->GetMinSize()) << "the smallest the window may be";
        const wxSize least = helpFrame->GetHelpWindow()->GetEffectiveMinSize();
        const wxSize given = helpFrame->GetHelpWindow()->GetSize();
        EXPECT_GE(given.x, least.x);
        EXPECT_GE(given.y, least.y);
    }

    frame->Destroy();  // closes the help window with it
    guitest::Pump();
    delete m_helpController;
    m_helpController = nullptr;
}

}  // namespace
