#include "widgets/SetupWizard.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/wizard.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "content/Globals.h"
#include "content/Paths.h"
#include "content/Scope.h"
#include "widgets/Fonts.h"
#include "widgets/WideWindowId.h"

namespace {
// The sizers grow every item to its best size, so no adjust-minimum-size
// flag is needed with this toolkit.
constexpr int kHeadingFlags = wxALL | wxALIGN_CENTER_HORIZONTAL;
constexpr int kBorder = 5;

// Hidden pages are measured before the toolkit has styled them, with fonts
// and paddings smaller than those they show with; once a page is shown, and
// again once it is styled, the wizard grows to what the page really needs,
// so no text or box is cut. Every page gives the focus to the default button.
class PageFitter : public std::enable_shared_from_this<PageFitter> {
public:
    explicit PageFitter(wxWizard& wizard) : wizard(wizard) {}

    // The wizard's handlers keep the fitter for as long as the wizard lives.
    void Watch() {
        auto self = shared_from_this();
        wizard.Bind(wxEVT_WIZARD_PAGE_SHOWN, [self](wxWizardEvent& event) {
            event.Skip();
            self->PageShown(event.GetPage());
        });
        wizard.Bind(wxEVT_SIZE, [self](wxSizeEvent& event) {
            if (self->Overtaken(event.GetSize())) return;
            event.Skip();
        });
    }

private:
    void PageShown(wxWizardPage* page) {
        if (wxWindow* next = wizard.FindWindow(wxID_FORWARD)) next->SetFocus();
        if (!page) return;
        Refit(page);
        if (!watched.insert(page).second) return;
        // The toolkit styles a page that was hidden in its next layout pass,
        // which sizes the page before drawing it: until the page is first
        // drawn it is fitted whenever it is sized, and once more after that.
        auto self = shared_from_this();
        page->Bind(wxEVT_SIZE, [self, page](wxSizeEvent& size) {
            size.Skip();
            if (!self->drawn.count(page)) self->Refit(page);
        });
        page->Bind(wxEVT_PAINT, [self, page](wxPaintEvent& paint) {
            paint.Skip();
            if (!self->drawn.insert(page).second) return;
            self->wizard.CallAfter([self, page] { self->Refit(page); });
        });
    }

    void Refit(wxWizardPage* page) {
        if (fitting || wizard.GetCurrentPage() != page) return;
        fitting = true;
        // The sizes kept from an earlier measure are stale.
        for (wxWindow* child : page->GetChildren()) child->InvalidateBestSize();
        page->InvalidateBestSize();
        const wxSize need = page->GetBestSize();
        const wxSize has = page->GetSize();
        if (need.x <= has.x && need.y <= has.y) {
            page->Layout();
        } else {
            wizard.GetPageAreaSizer()->SetMinSize(need);
            // The wizard keeps the size hints it was fitted with: grow it directly.
            wizard.SetMinSize(wxDefaultSize);
            wxSize grow = need - has;
            grow.IncTo(wxSize(0, 0));
            Grow(wizard.GetSize() + grow);
            wizard.Layout();
        }
        fitting = false;
    }

    // The window manager answers each resize in its own time: an answer to an
    // earlier request may come after a later one was made, and laying the
    // wizard out for it would squeeze the page the later size was asked for.
    void Grow(const wxSize& size) {
        overtaken.push_back(wizard.GetSize());
        if (requested != wxDefaultSize) overtaken.push_back(requested);
        requested = size;
        wizard.SetSize(size);
    }
    bool Overtaken(const wxSize& size) {
        if (size == requested) return false;
        if (std::find(overtaken.begin(), overtaken.end(), size) != overtaken.end()) return true;
        overtaken.clear();  // a size the learner or the manager chose
        return false;
    }

    wxWizard& wizard;
    std::set<wxWindow*> watched, drawn;
    bool fitting = false;
    wxSize requested = wxDefaultSize;
    std::vector<wxSize> overtaken;
};

void FocusAndFitEveryPage(wxWizard& wizard) { std::make_shared<PageFitter>(wizard)->Watch(); }
}  // namespace

wxBitmap SetupWizardBitmap(const wxString& name) {
    if (name == "wizard.png") return wxBitmap(JoinPath(dataFilesPath, "wizard.png"), wxBITMAP_TYPE_PNG);
    return wxNullBitmap;
}

bool CreateSetupWizard(wxWizard& wizard, wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmap& bitmap,
                       const wxPoint& pos, const std::function<void()>& createControls) {
    wizard.SetExtraStyle(wizard.GetExtraStyle() | wxWIZARD_EX_HELPBUTTON);
    wizard.Create(parent, CreationId(id), title, bitmap, pos,
                  wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    wizard.SetId(id);
    FocusAndFitEveryPage(wizard);
    createControls();
    return true;
}

void ChainSetupPages(wxWizardPageSimple* page1, wxWizardPageSimple* page2, wxWizardPageSimple* page3) {
    if (page1 && page2) {
        page1->SetNext(page2);
        page2->SetPrev(page1);
    }
    if (page2 && page3) {
        page2->SetNext(page3);
        page3->SetPrev(page2);
    }
}

wxWizardPage* FirstSetupPage(wxWizard& wizard) {
    for (wxWindow* child : wizard.GetChildren())
        if (auto* page = dynamic_cast<wxWizardPage*>(child)) return page;
    return nullptr;
}

bool RunSetupWizard(wxWizard& wizard) {
    wxWizardPage* page = FirstSetupPage(wizard);
    return page && wizard.RunWizard(page);
}

bool CreateSetupPage(wxWizardPageSimple& page, wxWizard* parent, const wxBitmap& bitmap,
                     const std::function<void()>& createControls) {
    page.SetPrev(nullptr);
    page.SetNext(nullptr);
    page.wxWizardPageSimple::Create(parent, nullptr, nullptr, bitmap);
    createControls();
    if (wxSizer* sizer = page.GetSizer()) sizer->Fit(&page);
    return true;
}

void AddSetupHeading(wxWindow* page, wxSizer* sizer, const wxString& text) {
    auto* heading = new wxStaticText(page, wxID_STATIC, text);
    heading->SetForegroundColour(wxColour(0, 0, 255));
    heading->SetFont(ThaiFont(12, wxFONTWEIGHT_BOLD));
    sizer->Add(heading, 0, kHeadingFlags, kBorder);
}

void AddSetupText(wxWindow* page, wxSizer* sizer, const wxString& text) {
    sizer->Add(new wxStaticText(page, wxID_STATIC, text), 0, kHeadingFlags, kBorder);
}

void AddSetupSpacer(wxSizer* sizer, int width, int height) {
    sizer->Add(width, height, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
}

wxRadioBox* AddScopeRadioBox(wxWindow* page, wxSizer* sizer, wxWindowID id, const wxString& label) {
    const wxString choices[] = {_("This chapter only"), _("This unit only (up to current chapter)"),
                                _("All previous units (up to this chapter)")};
    auto* box = WithId(
        new wxRadioBox(page, kCreationId, label, wxDefaultPosition, wxDefaultSize, 3, choices, 1, wxRA_SPECIFY_COLS),
        id);
    box->SetSelection(0);
    sizer->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    return box;
}

std::array<wxCheckBox*, 3> AddSkillCheckBoxes(wxWindow* page, wxSizer* sizer, const wxString& boxLabel,
                                              const std::array<SkillCheck, 3>& checks) {
    auto* frame = new wxStaticBox(page, wxID_ANY, boxLabel);
    auto* framed = new wxStaticBoxSizer(frame, wxVERTICAL);
    sizer->Add(framed, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, kBorder);
    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    framed->Add(grid, 0, wxALL, kBorder);
    std::array<wxCheckBox*, 3> boxes{};
    for (size_t row = 0; row < checks.size(); ++row) {
        grid->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        auto* box = WithId(new wxCheckBox(frame, kCreationId, checks[row].second), checks[row].first);
        box->SetValue(false);
        box->SetFont(ThaiFont(10));
        grid->Add(box, 0, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        boxes[row] = box;
    }
    return boxes;
}

bool RecountScope(int selection, int& lastScope, int& scope, int& numElements) {
    if (selection == lastScope) return false;
    const CountElements counter(currUnitNumber, currChapterNumber, selection);
    numElements = counter.GetElementCount();
    scope = selection;
    lastScope = selection;
    return true;
}
