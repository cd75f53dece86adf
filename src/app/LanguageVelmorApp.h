#pragma once

#include <wx/app.h>

class LanguageVelmorApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(LanguageVelmorApp);
