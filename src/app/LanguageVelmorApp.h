/*
 * Declares the application class; wxDECLARE_APP gives wxGetApp() its type.
 */
#pragma once

#include <wx/app.h>

class LanguageVelmorApp : public wxApp {
    wxDECLARE_CLASS(LanguageVelmorApp);

public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(LanguageVelmorApp);
