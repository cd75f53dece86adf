/*
 * Tests the language-notes dialog against note files written into a temporary data directory. Each
 * element in the file becomes an item in the topic chooser, and choosing an item shows that
 * element's text. The fixture points the data path at the directory before each test. Each test
 * first writes the file, then Open builds the dialog and finds its chooser and text box by id, and
 * Choose makes a pick the way a learner does.
 */
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "../../content/TestBytes.h"
#include "GuiTest.h"
#include "LessonFixture.h"
#include "content/Globals.h"
#include "reference/ThaiLanguageNotes.h"

namespace {

using testbytes::Hdr;
using testbytes::Str;

class LanguageNotesTest : public testing::Test {
protected:
    // The path is set before any Open, so whatever WriteBytes or WriteElements put in the
    // directory is what the dialog shows.
    void SetUp() override { dataFilesPath = dir.Path(); }
    void TearDown() override {
        // The weak reference is already null if a test closed the dialog. Pumping lets the
        // deferred destruction finish before the path is cleared.
        if (dialog) dialog->Destroy();
        guitest::Pump();
        dataFilesPath.clear();
    }

    void WriteBytes(const std::string& bytes) const { dir.Write("languageNotes.lzq", bytes); }
    void Open() {
        dialog = new ThaiLanguageNotes(nullptr);
        topics = dynamic_cast<wxComboBox*>(dialog->FindWindow(30001));
        text = dynamic_cast<wxTextCtrl*>(dialog->FindWindow(30002));
        ASSERT_NE(topics, nullptr);
        ASSERT_NE(text, nullptr);
    }
    std::vector<wxString> Titles() const {
        std::vector<wxString> titles;
        for (unsigned i = 0; i < topics->GetCount(); ++i) titles.push_back(topics->GetString(i));
        return titles;
    }
    // Chooses an item from the list as the learner does.
    void Choose(int item) {
        // SetSelection alone raises no event, so the combobox event is built and processed by
        // hand, with the item as its int.
        topics->SetSelection(item);
        wxCommandEvent chosen(wxEVT_COMBOBOX, topics->GetId());
        chosen.SetEventObject(topics);
        chosen.SetInt(item);
        topics->GetEventHandler()->ProcessEvent(chosen);
    }

    guitest::TempDir dir;
    wxWeakRef<wxDialog> dialog;
    wxComboBox* topics = nullptr;
    wxTextCtrl* text = nullptr;
};

TEST_F(LanguageNotesTest, NTopicsGiveNPlusOneItemsTheLastEmpty) {
    // The counts cover an empty file, a single topic and several topics.
    for (int n : {0, 1, 3}) {
        std::vector<lessontest::Element> elements;
        std::vector<wxString> expected;
        for (int i = 0; i < n; ++i) {
            elements.push_back({wxString::Format("Topic %d", i), wxString::Format("Text %d", i)});
            expected.push_back(wxString::Format("Topic %d", i));
        }
        expected.push_back("");
        // An empty file, unlike the missing file of a later test, still gives the one trailing
        // empty item.
        if (n == 0)
            WriteBytes("");  // a file that holds no strings
        else
            lessontest::WriteElements(dir.Path() + "/languageNotes.lzq", elements);
        Open();
        EXPECT_EQ(Titles(), expected) << n;
        EXPECT_EQ(topics->GetSelection(), 0) << "item 0 is chosen on opening";
        // WriteElements appends a newline to each value, and the dialog keeps it.
        EXPECT_EQ(text->GetValue(), n ? "Text 0\n" : "") << n;
        // Item n is the extra empty item after the n topics.
        Choose(n);
        EXPECT_EQ(text->GetValue(), "") << "the reader's closing element";
        dialog->Destroy();
        guitest::Pump();
    }
}

TEST_F(LanguageNotesTest, ATrailingHeaderIsTheLastItemWithAnEmptyText) {
    // The last header has no string after it, so it becomes the third item and no extra empty item
    // follows.
    WriteBytes(testbytes::Pair("One", "first") + testbytes::Pair("Two", "second") + Hdr("Three"));
    Open();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"One", "Two", "Three"}));
    Choose(2);
    EXPECT_EQ(text->GetValue(), "");
}

TEST_F(LanguageNotesTest, TextsAreShownWholeWithTheirLastCharacter) {
    // These strings are written raw with no trailing newline, so "X" and "a" would vanish if the
    // last character were dropped.
    WriteBytes(Hdr("Tones") + Str("Five tones.\n") + Hdr("Marks") + Str("Four marksX") + Hdr("Short") + Str("a"));
    Open();
    EXPECT_EQ(text->GetValue(), "Five tones.\n");
    Choose(1);
    EXPECT_EQ(text->GetValue(), "Four marksX");
    Choose(2);
    EXPECT_EQ(text->GetValue(), "a");
    Choose(0);
    EXPECT_EQ(text->GetValue(), "Five tones.\n");
}

TEST_F(LanguageNotesTest, EveryElementIsATopicMarkersAndTwinTitlesIncluded) {
    // The marker name written as a header mid-file is still a topic, and the pair after it is read
    // too. Each twin title keeps its own text.
    WriteBytes(testbytes::Pair("Same", "one") + testbytes::Pair("Same", "two") + Hdr("ENDELEMENTDATA") +
               testbytes::Pair("After", "three"));
    Open();
    EXPECT_EQ(Titles(), (std::vector<wxString>{"Same", "Same", "ENDELEMENTDATA", "After", ""}));
    const std::vector<wxString> texts = {"one\n", "two\n", "", "three\n", ""};
    for (int i = 0; i < int(texts.size()); ++i) {
        Choose(i);
        EXPECT_EQ(text->GetValue(), texts[size_t(i)]) << i;
    }
}

TEST_F(LanguageNotesTest, TypingInTheFieldLeavesTheTextAlone) {
    WriteBytes(testbytes::Pair("One", "first") + testbytes::Pair("Two", "second"));
    Open();
    ASSERT_TRUE(guitest::TypeInto(topics, "Two", [&] { return topics->GetValue().EndsWith("Two"); }))
        << "the keys never reached the topic chooser";
    EXPECT_EQ(text->GetValue(), "first\n") << "typed text is no choice";
    topics->SetValue("Two");  // sends a text event, not a choice
    EXPECT_EQ(text->GetValue(), "first\n");
}

TEST_F(LanguageNotesTest, AMissingFileGivesNoItemsAndStillCloses) {
    Open();
    EXPECT_EQ(topics->GetCount(), 0u);
    EXPECT_EQ(topics->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(text->GetValue(), "");
    // A choice event for no item must leave the dialog able to close. 30003 is the Return button.
    Choose(wxNOT_FOUND);
    guitest::Press(dialog, 30003);
    guitest::Pump();
    EXPECT_FALSE(dialog);
}

TEST_F(LanguageNotesTest, OpeningAndClosingManyTimesLeavesNothingBehind) {
    WriteBytes(testbytes::Pair("One", "first") + testbytes::Pair("Two", "second"));
    const size_t windowsBefore = wxTopLevelWindows.size();
    for (int round = 0; round < 200; ++round) {
        Open();
        // Rounds 0 and 100 run modally and close by the close box, and rounds 50 and 150 run
        // modally and close by Return. Every other round closes a modeless dialog by Return.
        if (round % 50 == 0) {
            // Now and then as the menu opens it: modal, closed from inside.
            const bool closeBox = round % 100 == 0;
            guitest::RunModal(dialog.get(), [&] {
                if (closeBox)
                    dialog->Close();
                else
                    guitest::Press(dialog, 30003);
            });
        } else {
            guitest::Press(dialog, 30003);
        }
        guitest::Pump();
        ASSERT_FALSE(dialog) << "round " << round;
    }
    // No top-level window outlives its round.
    EXPECT_EQ(wxTopLevelWindows.size(), windowsBefore);
}

TEST_F(LanguageNotesTest, TheDialogsOwnIdsTitleAndDefaultButton) {
    Open();
    EXPECT_EQ(dialog->GetId(), 30000);
    EXPECT_EQ(dialog->GetTitle(), "Language Notes");
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(30003));
    EXPECT_EQ(dialog->FindWindow(30003)->GetLabel(), "Return");
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_FALSE(text->IsEditable());
    EXPECT_STREQ(dialog->GetClassInfo()->GetClassName(), L"ThaiLanguageNotes");
}

}  // namespace
