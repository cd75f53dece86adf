#include "app/LanguageVelmorApp.h"

bool LanguageVelmorApp::OnInit() { return false; }
int LanguageVelmorApp::OnExit() { return wxApp::OnExit(); }
