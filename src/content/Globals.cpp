/*
 * Defines the shared state declared in Globals.h, each starting empty, null, false or zero. The
 * unit list, the current chapter, the exercise and exam state, and the scores are all shared
 * through these definitions rather than passed between calls.
 */
#include "content/Globals.h"

wxString programVersion;
wxString installPath;
wxString dataFilesPath;
wxString helpFilesPath;

wxHtmlHelpController* m_helpController = nullptr;
SingleInstanceLock* m_checker = nullptr;

unitListEntry* firstUL = nullptr;
unitListEntry* lastUL = nullptr;
unitListEntry* currUL = nullptr;
long currUnitNumber = 0;
long currChapterNumber = 0;

bool chapterWorkDialogEnabled = false;
bool chapterWorkDialogClosing = false;

exerciseHdr* exHdr = nullptr;
selfTestHdr* stHdr = nullptr;
exerciseElement* exerciseItem = nullptr;
bool continueWithExercises = false;
chapterHdr* currChapter = nullptr;

examControl* ceq = nullptr;
examQuestion* firstEQ = nullptr;
examQuestion* lastEQ = nullptr;
examQuestion* currEQ = nullptr;
int testingMode = 0;
int numCorrect = 0;
int numIncorrect = 0;
float percentageCorrect = 0.0f;
