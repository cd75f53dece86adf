// The Thai keyboard text box, typed into through real character events.
#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "GuiTest.h"
#include "content/Paths.h"
#include "testing/core/ThaiKeyMap.h"
#include "testing/wxTextCtrlHdlr.h"

namespace {

// A key code paired with the character the box is expected to write for it in a mapping mode.
// Codes 96 and 126 are absent, matching the test where grave and tilde are left to the control.
struct Key {
    int code;
    wchar_t character;
};

// Every mapped key and what it writes, as the layout has it.
const std::vector<Key> kThaiLayout{
    {33, 0x002B},  {34, 0x002E},  {35, 0x0E52},  {36, 0x0E53},  {37, 0x0E54},  {38, 0x0E3F},  {39, 0x0E07},
    {40, 0x0E56},  {41, 0x0E57},  {42, 0x0E55},  {43, 0x0E59},  {44, 0x0E21},  {45, 0x0E02},  {46, 0x0E43},
    {47, 0x0E1D},  {48, 0x0E08},  {49, 0x0E45},  {50, 0x002F},  {51, 0x002D},  {52, 0x0E20},  {53, 0x0E16},
    {54, 0x0E38},  {55, 0x0E36},  {56, 0x0E04},  {57, 0x0E15},  {58, 0x0E0B},  {59, 0x0E27},  {60, 0x0E12},
    {61, 0x0E0A},  {62, 0x0E2C},  {63, 0x0E26},  {64, 0x0E51},  {65, 0x0E24},  {66, 0x0E3A},  {67, 0x0E09},
    {68, 0x0E0F},  {69, 0x0E0E},  {70, 0x0E42},  {71, 0x0E0C},  {72, 0x0E47},  {73, 0x0E13},  {74, 0x0E4B},
    {75, 0x0E29},  {76, 0x0E28},  {77, 0x003F},  {78, 0x0E4C},  {79, 0x0E2F},  {80, 0x0E0D},  {81, 0x0E50},
    {82, 0x0E11},  {83, 0x0E06},  {84, 0x0E18},  {85, 0x0E4A},  {86, 0x0E2E},  {87, 0x0022},  {88, 0x0029},
    {89, 0x0E4D},  {90, 0x0028},  {91, 0x0E1A},  {92, 0x0E03},  {93, 0x0E25},  {94, 0x0E39},  {95, 0x0E58},
    {97, 0x0E1F},  {98, 0x0E34},  {99, 0x0E41},  {100, 0x0E01}, {101, 0x0E33}, {102, 0x0E14}, {103, 0x0E40},
    {104, 0x0E49}, {105, 0x0E23}, {106, 0x0E48}, {107, 0x0E32}, {108, 0x0E2A}, {109, 0x0E17}, {110, 0x0E37},
    {111, 0x0E19}, {112, 0x0E22}, {113, 0x0E46}, {114, 0x0E1E}, {115, 0x0E2B}, {116, 0x0E30}, {117, 0x0E35},
    {118, 0x0E2D}, {119, 0x0E44}, {120, 0x0E1B}, {121, 0x0E31}, {122, 0x0E1C}, {123, 0x0E10}, {124, 0x0E05},
    {125, 0x002C},
};

// Each test gets its own frame and box from SetUp, and TearDown removes them, so no text, mode or
// focus carries over between tests.
class ThaiKeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        // The frame is not shown here; only tests that call ShowFocused put it on screen, so tests
        // that use Send work without a visible window.
        frame = new wxFrame(nullptr, wxID_ANY, "keyboard", wxPoint(50, 50), wxSize(400, 200));
        // The id 200003 is the one ConstructedWithItsIdInModeZero checks for.
        box = new wxTextCtrlHdlr(frame, 200003, wxEmptyString, wxDefaultPosition, wxSize(300, -1));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(box, 0, wxALL | wxGROW, 10);
        frame->SetSizer(sizer);
        frame->Layout();
    }
    void TearDown() override {
        // Top-level windows are destroyed on a later idle pass, so the pump lets that happen
        // before the next test builds its own frame.
        frame->Destroy();
        guitest::Pump();
    }

    // A character event as the toolkit sends it for a key, handled by the
    // box's own event table.
    void Send(int code) {
        // The event is built by hand, not by the OS. The code goes into both m_keyCode and
        // m_uniChar, so a handler reading either sees the same key. ProcessEvent runs the handler
        // before returning, so callers can check the value right after.
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.m_uniChar = code;
        key.SetEventObject(box);
        key.SetId(box->GetId());
        box->GetEventHandler()->ProcessEvent(key);
    }

    // Shows the frame and gives the box the keyboard focus, so that the
    // simulator's keys arrive as a learner's do.
    void ShowFocused() { ASSERT_TRUE(guitest::FocusForKeys(box)); }
    // Types with the simulator and waits until the box has taken all of it.
    void Type(const std::function<void(wxUIActionSimulator&)>& keys, size_t expectedLength) {
        // The simulator's keys arrive asynchronously. RunUntil waits for the exact expected
        // length, up to its limit of 3000. If the length never matches, the following EXPECT
        // reports whatever text arrived.
        wxUIActionSimulator sim;
        keys(sim);
        guitest::RunUntil([&] { return box->GetValue().length() == expectedLength; }, 3000);
        guitest::Pump();
    }

    // Both are owned by the window tree: the box is the frame's child and goes with
    // frame->Destroy().
    wxFrame* frame = nullptr;
    wxTextCtrlHdlr* box = nullptr;
};

TEST_F(ThaiKeyboardTest, ConstructedWithItsIdInModeZero) {
    EXPECT_EQ(box->GetId(), 200003);
    EXPECT_EQ(box->GetMode(), 0);
    EXPECT_EQ(box->GetValue(), "");
    EXPECT_EQ(wxString(box->GetClassInfo()->GetClassName()), "wxTextCtrl");
    box->SetMode(1);
    EXPECT_EQ(box->GetMode(), 1);
}

TEST_F(ThaiKeyboardTest, EveryMappedKeyWritesItsCharacter) {
    // 63 codes from 33 to 95 plus 29 from 97 to 125 make 92. A changed table fails here before any
    // key is tried.
    ASSERT_EQ(kThaiLayout.size(), 92u);
    box->SetMode(1);
    for (const Key& key : kThaiLayout) {
        // Clearing before each key means the value is exactly the one written character, with the
        // insertion point at 1 after it.
        box->Clear();
        Send(key.code);
        EXPECT_EQ(box->GetValue(), wxString(key.character, 1)) << "key code " << key.code;
        EXPECT_EQ(box->GetInsertionPoint(), 1) << "key code " << key.code;
    }
}

// Any non-zero mode maps; switching leaves the text already written.
TEST_F(ThaiKeyboardTest, AnyOtherModeMapsAndSwitchingKeepsTheText) {
    // Mode 7 checks that a mode other than 1 also maps, not only 1.
    box->SetMode(7);
    Send('d');
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01"));
    box->SetMode(0);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01"));
    box->SetMode(1);
    Send('k');
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01\u0E32"));
}

TEST_F(ThaiKeyboardTest, AMappedKeyWritesAtTheInsertionPointAndReplacesASelection) {
    box->SetMode(1);
    // ChangeValue sets "abc" without a text event. With the insertion point at 1, 'd' lands
    // between 'a' and 'b'. The selection 0..2 then covers 'a' and that new character, and 'l'
    // replaces both, leaving three characters with the caret at 1.
    box->ChangeValue("abc");
    box->SetInsertionPoint(1);
    Send('d');
    EXPECT_EQ(box->GetValue(), wxString(L"a\u0E01bc"));
    box->SetSelection(0, 2);
    Send('l');
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E2Abc"));
    EXPECT_EQ(box->GetInsertionPoint(), 1);
}

// Through the keyboard itself: what mode 0 and unmapped keys leave to the
// control is typed by the control.
TEST_F(ThaiKeyboardTest, ModeZeroTypesTheUsLetters) {
    ShowFocused();
    Type([](wxUIActionSimulator& sim) { sim.Text("ab"); }, 2);
    EXPECT_EQ(box->GetValue(), "ab");
}

TEST_F(ThaiKeyboardTest, TypedKeysWriteThaiInModeOne) {
    ShowFocused();
    box->SetMode(1);
    Type([](wxUIActionSimulator& sim) { sim.Text("dk1"); }, 3);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01\u0E32\u0E45"));
    box->Clear();
    Type([](wxUIActionSimulator& sim) { sim.Text("lv"); }, 2);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E2A\u0E2D"));
    box->Clear();
    // 'A' (65) and 'a' (97) are separate table entries, so a shifted key is looked up by its own
    // code and not its unshifted letter.
    Type([](wxUIActionSimulator& sim) { sim.Text("Aa"); }, 2);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E24\u0E1F")) << "shifted keys map by their own code";
    box->Clear();
    // These keys map to ASCII. For example, '2' (50) gives '/', '!' (33) gives '+' and '}' (125)
    // gives ',', per kThaiLayout.
    Type([](wxUIActionSimulator& sim) { sim.Text("23MWXZ!\"}"); }, 9);
    EXPECT_EQ(box->GetValue(), "/-?\")(+.,");
}

TEST_F(ThaiKeyboardTest, SpaceBackspaceGraveAndTildeWorkAsUsualInModeOne) {
    ShowFocused();
    box->SetMode(1);
    Type([](wxUIActionSimulator& sim) { sim.Text("d d"); }, 3);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01 \u0E01"));
    // After "d d" the value has three characters, so one backspace should leave two.
    Type([](wxUIActionSimulator& sim) { sim.Char(WXK_BACK); }, 2);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01 "));
    Type([](wxUIActionSimulator& sim) { sim.Text("`~"); }, 4);
    EXPECT_EQ(box->GetValue(), wxString(L"\u0E01 `~"));
}

// Every mapped key once more, typed on the simulated keyboard.
TEST_F(ThaiKeyboardTest, EveryMappedKeyTypedOnTheKeyboard) {
    ShowFocused();
    box->SetMode(1);
    std::string keys;
    wxString expected;
    for (const Key& key : kThaiLayout) {
        // Every code in the table lies between 33 and 125, so each fits a char, and the simulator
        // gets the whole layout as one string.
        keys += char(key.code);
        expected += key.character;
    }
    // The wait is for all 92 characters.
    Type([&](wxUIActionSimulator& sim) { sim.Text(keys.c_str()); }, expected.length());
    EXPECT_EQ(box->GetValue(), expected);
}

// The keyboard help page as the installation holds it: one table per
// keyboard row, its lines "key" and "Thai" unshifted, then "Shift+key" and
// "Thai" with Shift.
struct PageKey {
    // Shifted is true for keys read from the table's third line, "Shift+key".
    wxString typed;  // as the page shows it
    bool shifted;
};

wxString Unescaped(wxString text) {
    // "&amp;" is replaced last. That way "&amp;lt;" becomes the text "&lt;" and not "<".
    text.Replace("&lt;", "<");
    text.Replace("&gt;", ">");
    text.Replace("&quot;", "\"");
    text.Replace("&amp;", "&");
    return text;
}

// The keys by their character; a fault in the page's shape is a failure.
std::map<wchar_t, PageKey> ReadKeyMapPage(const wxString& path) {
    std::map<wchar_t, PageKey> keys;
    wxFFile file(path, "rb");
    wxString html;
    // Read as UTF-8. On failure the empty map goes back, and the caller's per-key checks then
    // report every mapped key as left out.
    if (!file.IsOpened() || !file.ReadAll(&html, wxConvUTF8)) {
        ADD_FAILURE() << "cannot read " << path;
        return keys;
    }
    const std::wstring page = html.ToStdWstring();
    // The non-greedy [\s\S]*? ends each table or row at its first closing tag. A cell matches only
    // if its text holds no '<'; group 1 tells a heading (h) from a data cell (d).
    const std::wregex tableRe(L"<table[^>]*>([\\s\\S]*?)</table>"), rowRe(L"<tr>([\\s\\S]*?)</tr>"),
        cellRe(L"<t([hd])>([^<]*)</t[hd]>");
    int tables = 0;
    for (std::wsregex_iterator t(page.begin(), page.end(), tableRe), end; t != end; ++t) {
        ++tables;
        std::vector<std::pair<wxString, std::vector<wxString>>> rows;  // heading, cells
        const std::wstring table = (*t)[1];
        // The default-constructed iterator end serves as the end for the table, row and cell loops
        // alike.
        for (std::wsregex_iterator r(table.begin(), table.end(), rowRe); r != end; ++r) {
            const std::wstring row = (*r)[1];
            // Each row starts with an empty heading. A row without a th keeps it empty and fails
            // the heading check below.
            rows.emplace_back();
            for (std::wsregex_iterator c(row.begin(), row.end(), cellRe); c != end; ++c) {
                if ((*c)[1] == L"h")
                    rows.back().first = wxString((*c)[2].str());
                else
                    rows.back().second.push_back(Unescaped((*c)[2].str()));
            }
        }
        // A table must have exactly these four lines. A table of any other size is reported and
        // skipped whole.
        const std::vector<wxString> headings{"key", "Thai", "Shift+key", "Thai"};
        if (rows.size() != headings.size()) {
            ADD_FAILURE() << "table " << tables << " has " << rows.size() << " lines";
            continue;
        }
        for (size_t line = 0; line < rows.size(); line += 2) {
            const auto& [keyHeading, keyCells] = rows[line];
            const auto& [thaiHeading, thaiCells] = rows[line + 1];
            EXPECT_EQ(keyHeading, headings[line]) << "table " << tables;
            EXPECT_EQ(thaiHeading, headings[line + 1]) << "table " << tables;
            EXPECT_EQ(keyCells.size(), thaiCells.size()) << "table " << tables << ", line " << line;
            for (size_t i = 0; i < std::min(keyCells.size(), thaiCells.size()); ++i) {
                // A key cell must be one character once unescaped, such as "&lt;" for '<'.
                // Anything else cannot name a key.
                if (keyCells[i].length() != 1) {
                    ADD_FAILURE() << "table " << tables << " names a key \"" << keyCells[i] << "\"";
                    continue;
                }
                const wchar_t key = keyCells[i][0];
                // emplace returns false when the key is already in the map, so a key shown in two
                // places fails here.
                EXPECT_TRUE(keys.emplace(key, PageKey{thaiCells[i], line == 2}).second)
                    << "the key " << wxString(key) << " is shown twice";
            }
        }
    }
    // The count includes tables skipped for their size.
    EXPECT_EQ(tables, 4) << "one table per row of the keyboard";
    return keys;
}

// Shift, on a US keyboard, for these keys.
bool TypedWithShift(wchar_t key) {
    // A key not in this list and not an uppercase letter is taken as typed without Shift.
    return (key >= 'A' && key <= 'Z') || wxString("~!@#$%^&*()_+{}|:\"<>?").Find(key) != wxNOT_FOUND;
}

// The marks that sit on a consonant, which the page shows on the placeholder.
bool IsThaiMark(wchar_t c) { return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

TEST_F(ThaiKeyboardTest, TheHelpPageShowsEveryKeyAsTheBoxTypesIt) {
    const std::map<wchar_t, PageKey> page =
        ReadKeyMapPage(JoinPath(JoinPath(guitest::StageRoot(), "helpfiles"), "keyboard.html"));
    box->SetMode(1);
    int mapped = 0;
    // Every 16-bit code is asked of ThaiKeyCharacter. Codes it does not map must be absent from
    // the page, and codes it maps must be present.
    for (long code = 0; code < 0x10000; ++code) {
        if (!ThaiKeyCharacter(code)) {
            EXPECT_EQ(page.count(static_cast<wchar_t>(code)), 0u) << "the page claims the unmapped key " << code;
            continue;
        }
        ++mapped;
        const wchar_t key = static_cast<wchar_t>(code);
        const auto shown = page.find(key);
        if (shown == page.end()) {
            ADD_FAILURE() << "the page leaves out the key " << wxString(key);
            continue;
        }
        box->Clear();
        Send(static_cast<int>(code));
        const wxString typed = box->GetValue();
        // Each mapped key must write exactly one character. ASSERT stops the test so that typed[0]
        // below is never read from an empty value.
        ASSERT_EQ(typed.length(), 1u);
        const wxString expected = IsThaiMark(typed[0]) ? wxString(L"\u0E2D") + typed : typed;
        EXPECT_EQ(shown->second.typed, expected) << "the key " << wxString(key);
        EXPECT_EQ(shown->second.shifted, TypedWithShift(key)) << "the key " << wxString(key);
    }
    // Together with the per-code checks, this ties the number of page entries to the number of
    // mapped codes.
    EXPECT_EQ(page.size(), static_cast<size_t>(mapped));
}

}  // namespace
