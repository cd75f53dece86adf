// The main of every GUI test binary: wx is started once, asserts fail the
// test, logging goes to stderr, and no unplanned modal dialog can hang a run.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <glib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "GuiTest.h"

namespace guitest {
namespace {

int g_allowModal = 0;
std::vector<MessageBox>* g_boxes = nullptr;

class TestModalHook : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override {
        if (g_boxes) {
            if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
                g_boxes->push_back({box->GetMessage(), box->GetTitle()});
                return wxID_OK;
            }
        }
        if (g_allowModal > 0) return wxID_NONE;
        ADD_FAILURE() << "unplanned modal dialog: \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// GTK reports a widget misused by our code (sized below its minimum, shown
// before it has a size) through GLib's log, not through wx: a critical line,
// or a warning that an allocation came out negative or below the widget's
// minimum, fails the running test.
bool IsToolkitFault(GLogLevelFlags level, const char* message) {
    if (level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) return true;
    if (!(level & G_LOG_LEVEL_WARNING) || !message) return false;
    return strstr(message, "Negative content") || strstr(message, "attempt to allocate widget with width -") ||
           strstr(message, "attempt to allocate widget with height -") || strstr(message, "smaller than min-size");
}

GLogWriterOutput ToolkitLogWriter(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    const char* domain = "";
    const char* message = nullptr;
    for (gsize i = 0; i < count; ++i) {
        if (fields[i].length >= 0) continue;  // only the text fields matter here
        if (!strcmp(fields[i].key, "GLIB_DOMAIN")) domain = static_cast<const char*>(fields[i].value);
        if (!strcmp(fields[i].key, "MESSAGE")) message = static_cast<const char*>(fields[i].value);
    }
    if (IsToolkitFault(level, message))
        ADD_FAILURE() << "toolkit log: " << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL " : "-WARNING ")
                      << (message ? message : "");
    return g_log_writer_default(level, fields, count, data);
}

class TestApp : public wxApp {
public:
    bool OnInit() override {
        wxLog::SetActiveTarget(new wxLogStderr);
        hook.Register();
        return true;
    }
    int OnExit() override {
        hook.Unregister();
        return wxApp::OnExit();
    }
    void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                         const wxChar* msg) override {
        ADD_FAILURE() << "wx assert " << wxString(file) << ":" << line << " " << wxString(func) << ": "
                      << wxString(cond) << " " << wxString(msg);
    }

private:
    TestModalHook hook;
};

}  // namespace

void Pump() {
    for (int round = 0; round < 50; ++round) {
        bool busy = wxTheApp->Pending() || wxTheApp->HasPendingEvents();
        while (wxTheApp->Pending()) wxTheApp->Dispatch();
        wxTheApp->ProcessPendingEvents();
        busy = wxTheApp->ProcessIdle() || busy;
        if (!busy) break;
    }
}

bool RunUntil(std::function<bool()> done, int timeoutMs) {
    // Inside a modal loop that loop dispatches: the toolkit ends only the
    // active loop, so a dialog ended meanwhile must find its own active.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxGUIEventLoop> own;
    std::unique_ptr<wxEventLoopActivator> activation;
    if (!loop) {
        own = std::make_unique<wxGUIEventLoop>();
        activation = std::make_unique<wxEventLoopActivator>(own.get());
        loop = own.get();
    }
    const wxLongLong end = wxGetLocalTimeMillis() + timeoutMs;
    while (!done()) {
        if (wxGetLocalTimeMillis() > end) return false;
        loop->DispatchTimeout(20);
        wxTheApp->ProcessPendingEvents();
    }
    return true;
}

void Tick(wxTimer& timer) {
    ASSERT_NE(timer.GetOwner(), nullptr) << "a timer with no owner ticks to nobody";
    timer.Notify();
}

namespace {
// Shows the window `control` stands in, in front, and runs the event loop
// until `ready` holds.
bool ShowForInput(wxWindow* control, const std::function<bool()>& ready) {
    wxWindow* top = wxGetTopLevelParent(control);
    top->Show();
    top->Raise();
    return RunUntil([&] { return top->IsShownOnScreen() && ready(); }, 5000);
}

// A click with the real mouse, and the event loop run until it has arrived.
bool ClickAt(wxPoint screen, std::function<bool()> arrived) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(screen);
    mouse.MouseClick();
    return RunUntil(std::move(arrived), 3000);
}
}  // namespace

bool FocusForKeys(wxWindow* control) {
    // Focusing a box that has the focus already would make the toolkit
    // select its text again, as no learner's key press does.
    if (wxWindow::FindFocus() != control) control->SetFocus();
    // The window must be active too: the toolkit names a focus it has only
    // asked for, before the keyboard's focus arrives.
    auto* top = static_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control));
    return ShowForInput(control, [top, control] { return top->IsActive() && wxWindow::FindFocus() == control; });
}

bool TypeInto(wxWindow* control, const std::string& text, std::function<bool()> arrived) {
    if (!FocusForKeys(control)) {
        ADD_FAILURE() << "the box never took the keyboard's focus";
        return false;
    }
    wxUIActionSimulator keyboard;
    keyboard.Text(text.c_str());
    return RunUntil(std::move(arrived), 3000);
}

bool ClickRadioEntry(wxRadioBox* radio, int entry) {
    // The box knows where its entries stand once it has laid them out on
    // screen; the middle of the entry is clicked.
    wxPoint middle;
    auto located = [&] {
        auto hit = [&](int x, int y) { return radio->GetItemFromPoint(wxPoint(x, y)) == entry; };
        const wxRect box = radio->GetScreenRect();
        for (int y = box.GetTop(); y <= box.GetBottom(); y += 4)
            for (int x = box.GetLeft(); x <= box.GetRight(); x += 4) {
                if (!hit(x, y)) continue;
                int right = x, bottom = y;
                while (hit(right + 1, y)) ++right;
                while (hit(x, bottom + 1)) ++bottom;
                middle = wxPoint((x + right) / 2, (y + bottom) / 2);
                return true;
            }
        return false;
    };
    if (!ShowForInput(radio, located)) {
        ADD_FAILURE() << "entry " << entry << " never stood on screen";
        return false;
    }
    int reported = 0;
    auto count = [&reported](wxCommandEvent& event) {
        ++reported;
        event.Skip();  // the dialog handles it as ever
    };
    radio->Bind(wxEVT_RADIOBOX, count);
    const bool arrived = ClickAt(middle, [&] { return reported > 0; });
    radio->Unbind(wxEVT_RADIOBOX, count);
    return arrived;
}

bool Click(wxWindow* window, std::function<bool()> arrived) {
    if (!ShowForInput(window, [window] { return window->IsShownOnScreen(); })) {
        ADD_FAILURE() << "the window never stood on screen";
        return false;
    }
    const wxRect area = window->GetScreenRect();
    return ClickAt(wxPoint(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2),
                   std::move(arrived));
}

bool WaitUntilDrawn(wxWindow* window) {
    auto painted = std::make_shared<bool>(false);
    window->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        event.Skip();
    });
    const bool drawn = RunUntil([&] { return *painted; }, 5000);
    Pump();
    return drawn;
}

void Press(wxWindow* button) {
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

void Press(wxWindow* parent, int id) {
    wxWindow* button = parent->FindWindow(id);
    ASSERT_NE(button, nullptr) << "no control with id " << id;
    Press(button);
}

int RunModal(wxDialog& dialog, std::function<void()> action, int timeoutMs) {
    return RunModal(&dialog, std::move(action), timeoutMs);
}

int RunModal(wxDialog* dialog, std::function<void()> action, int timeoutMs) {
    AllowModal allow;
    wxTimer watchdog;
    bool fired = false;
    wxWindowID shown = dialog->GetId();
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        fired = true;
        ADD_FAILURE() << "watchdog: dialog " << shown << " still modal";
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
    });
    watchdog.StartOnce(timeoutMs);
    // Showing can dispatch events before the modal loop runs: act only once
    // the dialog is really modal.
    std::function<void()> start;
    start = [&] {
        if (!dialog->IsModal()) {
            dialog->CallAfter(start);
            return;
        }
        if (action) action();
    };
    dialog->CallAfter(start);
    const int result = dialog->ShowModal();
    watchdog.Stop();
    (void)fired;
    return result;
}

AllowModal::AllowModal() { ++g_allowModal; }
AllowModal::~AllowModal() { --g_allowModal; }

namespace {
std::vector<MessageBox> g_recorded;
}
MessageBoxRecorder::MessageBoxRecorder() {
    g_recorded.clear();
    g_boxes = &g_recorded;
}
MessageBoxRecorder::~MessageBoxRecorder() { g_boxes = nullptr; }
const std::vector<MessageBox>& MessageBoxRecorder::Boxes() const { return g_recorded; }

TempDir::TempDir() {
    wxString base = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/velmortest");
    wxRemoveFile(base);
    wxFileName::Mkdir(base, 0700, wxPATH_MKDIR_FULL);
    path = base;
}
TempDir::~TempDir() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }

wxString TempDir::Write(const wxString& name, const std::string& bytes) const {
    wxString full = path + "/" + name;
    wxFileName::Mkdir(wxFileName(full).GetPath(), 0700, wxPATH_MKDIR_FULL);
    std::ofstream out(full.fn_str(), std::ios::binary);
    out << bytes;
    return full;
}

wxString StageRoot() { return VELMOR_STAGE_ROOT; }
wxString StageDataFiles() { return VELMOR_STAGE_DATAFILES; }

}  // namespace guitest

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // discovery needs no display

    // Keep the run away from the real home: settings, lock and caches.
    char home[] = "/tmp/velmorguiXXXXXX";
    if (!mkdtemp(home)) return 2;
    const std::string h = home;
    for (const char* sub : {"/config", "/cache", "/data", "/runtime"}) mkdir((h + sub).c_str(), 0700);
    setenv("HOME", home, 1);
    setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (h + "/cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (h + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (h + "/runtime").c_str(), 1);
    setenv("NO_AT_BRIDGE", "1", 1);

    g_log_set_writer_func(guitest::ToolkitLogWriter, nullptr, nullptr);
    wxApp::SetInstance(new guitest::TestApp);
    if (!wxEntryStart(argc, argv)) return 2;
    int result = 1;
    if (wxTheApp->CallOnInit()) {
        wxInitAllImageHandlers();
        result = RUN_ALL_TESTS();
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return result;
}
