// Under a window manager (the suite's run through under-window-manager):
// every presenter, wizard and question dialog is framed by the manager with
// a title bar and offers the close box.
#include <wx/toplevel.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "StagedCourseTest.h"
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

}  // namespace
