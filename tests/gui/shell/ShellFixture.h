#pragma once

// An installation folder, the settings file that points at it, and the main
// window started through the program's own start-up steps.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GuiTest.h"
#include "app/MainFrame.h"
#include "app/StartUp.h"
#include "app/core/InstallSettings.h"
#include "chapter/ThaiChapterWork.h"
#include "content/FileDB.h"
#include "content/Globals.h"

namespace shelltest {

using Element = std::pair<wxString, wxString>;  // name, value as used

// Writes the elements as the course compiler does: each value followed by the
// one character that every course reader drops.
inline void WriteElements(const wxString& path, const std::vector<Element>& elements) {
    wxFileName::Mkdir(wxFileName(path).GetPath(), 0700, wxPATH_MKDIR_FULL);
    FileDB db;
    db.SetFileName(path);
    for (const Element& e : elements) db.AddElement(e.first, e.second + "\n", 0);
    ASSERT_TRUE(db.WriteFile()) << path;
}

struct Chapter {
    long number;
    wxString name;
    int items;
};

// A unit file: header, then per chapter its number, name, notes and items.
inline std::vector<Element> UnitElements(long number, const wxString& name, const std::vector<Chapter>& chapters) {
    std::vector<Element> e{{"UNIT_NUMBER", wxString::Format("%ld", number)}, {"UNIT_NAME", name}};
    for (const Chapter& c : chapters) {
        e.push_back({"CHAPTER_NUMBER", wxString::Format("%ld", c.number)});
        e.push_back({"CHAPTER_NAME", c.name});
        e.push_back({"CHAPTER_NOTES", "Notes of " + c.name});
        for (int i = 0; i < c.items; ++i) {
            e.push_back({"BEGINELEMENTDATA", ""});
            e.push_back({"THAI_STRING", wxString::FromUTF8("\xE0\xB8\x81")});
            e.push_back({"ENGLISH_PHONICS", "gaw"});
            e.push_back({"ENGLISH_DEFINITION", "chicken"});
            e.push_back({"ENGLISH_NOTES", ""});
            e.push_back({"PRONOUNCIATION_FILE", "gaw.wav"});
            e.push_back({"ENDELEMENTDATA", ""});
        }
    }
    return e;
}

// A help book of one page, as the toolkit's help controller reads it.
inline void WriteHelpBook(const wxString& helpFolder) {
    wxFileName::Mkdir(helpFolder, 0700, wxPATH_MKDIR_FULL);
    auto write = [&](const wxString& name, const std::string& text) {
        wxFile file(helpFolder + "/" + name, wxFile::write);
        file.Write(text.data(), text.size());
    };
    write("VelmorandixHelp.hhp",
          "[OPTIONS]\nCharset=UTF-8\nContents file=contents.hhc\nIndex file=index.hhk\n"
          "Title=Velmorandix Help\nDefault topic=intro.html\n\n[FILES]\nintro.html\n");
    write("contents.hhc",
          "<html><body><ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Introduction\">"
          "<param name=\"Local\" value=\"intro.html\"></object></ul></body></html>\n");
    write("index.hhk", "<html><body><ul></ul></body></html>\n");
    write("intro.html", "<html><head><title>Introduction</title></head><body><p>Welcome.</p></body></html>\n");
}

// The settings file read at start-up; `value` is written as it stands.
inline void WriteSettings(const wxString& value) {
    wxFile file(SettingsFilePath(), wxFile::write);
    const std::string text = ("InstallPath=" + value + "\n").utf8_string();
    file.Write(text.data(), text.size());
}

inline void RemoveSettings() {
    if (wxFileExists(SettingsFilePath())) wxRemoveFile(SettingsFilePath());
}

template <class Window>
Window* FindTopLevel() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Window*>(w); found && !found->IsBeingDeleted()) return found;
    return nullptr;
}

inline size_t CountTopLevel() { return wxTopLevelWindows.size(); }

// Chooses an entry from a chooser's list as the learner does.
inline void Choose(wxComboBox* chooser, int entry) {
    chooser->SetSelection(entry);
    wxCommandEvent chosen(wxEVT_COMBOBOX, chooser->GetId());
    chosen.SetEventObject(chooser);
    chosen.SetInt(entry);
    chooser->GetEventHandler()->ProcessEvent(chosen);
}

inline std::vector<wxString> Entries(wxComboBox* chooser) {
    std::vector<wxString> entries;
    for (unsigned i = 0; i < chooser->GetCount(); ++i) entries.push_back(chooser->GetString(i));
    return entries;
}

// Runs `action` once a modal window of class Dialog is up, from inside its
// modal loop; a watchdog ends every modal loop if none appears in time.
template <class Dialog>
void WhenModal(std::function<void(Dialog*)> action, int timeoutMs = 10000) {
    // Polls from the event queue and frees itself once done.
    struct Poller {
        std::function<void(Dialog*)> action;
        wxLongLong end;
        void Step() {
            Dialog* dialog = FindTopLevel<Dialog>();
            if (dialog && dialog->IsModal()) {
                action(dialog);
                delete this;
                return;
            }
            if (wxGetLocalTimeMillis() > end) {
                ADD_FAILURE() << "no modal dialog appeared";
                for (wxWindow* w : wxTopLevelWindows)
                    if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) d->EndModal(wxID_CANCEL);
                delete this;
                return;
            }
            wxTheApp->CallAfter([this] { Step(); });
        }
    };
    auto* poller = new Poller{std::move(action), wxGetLocalTimeMillis() + timeoutMs};
    wxTheApp->CallAfter([poller] { poller->Step(); });
}

// An installation with unit files, a help book and the settings file, then
// the main window opened by the start-up steps.
class ShellTest : public testing::Test {
protected:
    void TearDown() override {
        if (frame) frame->Destroy();
        guitest::Pump();
        startup::ReleaseProgram();
        RemoveSettings();
        currUnitNumber = 0;
        currChapterNumber = 0;
        chapterWorkDialogEnabled = false;
        chapterWorkDialogClosing = false;
        installPath.clear();
        dataFilesPath.clear();
        helpFilesPath.clear();
    }

    wxString DataFolder() const { return install.Path() + "/datafiles"; }
    void WriteUnit(const wxString& fileName, long number, const wxString& name, const std::vector<Chapter>& chapters) {
        WriteElements(DataFolder() + "/" + fileName, UnitElements(number, name, chapters));
    }

    void Start() {
        WriteHelpBook(install.Path() + "/helpfiles");
        WriteSettings(install.Path());
        startup::PrepareProgram();
        frame = startup::OpenMainFrame();
        guitest::Pump();
        units = frame->GetUnitChooser();
        chapters = frame->GetChapterChooser();
    }

    ThaiChapterWork* ChapterWindow() const { return FindTopLevel<ThaiChapterWork>(); }

    guitest::TempDir install;
    wxWeakRef<MainFrame> frame;
    wxComboBox* units = nullptr;
    wxComboBox* chapters = nullptr;
};

}  // namespace shelltest
