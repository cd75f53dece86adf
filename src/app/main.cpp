/*
 * Makes LanguageVelmorApp the application class and supplies the program's entry point.
 */
#include "app/LanguageVelmorApp.h"

wxIMPLEMENT_APP(LanguageVelmorApp);
