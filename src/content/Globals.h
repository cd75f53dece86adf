/*
 * Declares the shared state with extern, so every file that includes this header refers to the
 * single definition in Globals.cpp. The pointed-to types are only forward-declared here, so code
 * that uses their members must include their own headers.
 */
#pragma once

// The program's shared globals, with the values they hold before start-up.
#include <wx/string.h>

class wxHtmlHelpController;
class SingleInstanceLock;
struct unitListEntry;
struct exerciseHdr;
struct selfTestHdr;
struct exerciseElement;
struct chapterHdr;
struct examControl;
struct examQuestion;

extern wxString programVersion;
extern wxString installPath;
extern wxString dataFilesPath;
extern wxString helpFilesPath;

extern wxHtmlHelpController* m_helpController;
extern SingleInstanceLock* m_checker;

// BuildUnitList fills these three and leaves currUL at firstUL; FreeUnitList leaves all three
// null.
extern unitListEntry* firstUL;
extern unitListEntry* lastUL;
extern unitListEntry* currUL;
extern long currUnitNumber;
extern long currChapterNumber;

extern bool chapterWorkDialogEnabled;
extern bool chapterWorkDialogClosing;

extern exerciseHdr* exHdr;
extern selfTestHdr* stHdr;
extern exerciseElement* exerciseItem;
extern bool continueWithExercises;
extern chapterHdr* currChapter;

extern examControl* ceq;
extern examQuestion* firstEQ;
extern examQuestion* lastEQ;
extern examQuestion* currEQ;
extern int testingMode;
extern int numCorrect;
extern int numIncorrect;
extern float percentageCorrect;
