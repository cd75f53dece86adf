#pragma once

// The records of one exercise run: its settings with the item pool, and one
// item of that pool.
#include <wx/string.h>

struct exerciseElement {
    wxString thaiString;
    wxString pronounciationFile;
    wxString englishPhonics;
    wxString englishDefinition;
    exerciseElement* next = nullptr;
};

// Zeroed when allocated: scope 0, no items, manual advance, long pause, no
// skill, empty pool.
struct exerciseHdr {
    int exerciseScope = 0;  // 0 chapter, 1 unit up to the chapter, 2 every unit up to the chapter
    int exerciseMode = 0;   // 0 manual, 1 automatic
    int numElements = 0;    // items in the scope, as counted for the wizard
    int exercisePause = 0;  // 0 long, 1 medium, 2 brief
    bool exerciseListening = false;
    bool exerciseReading = false;
    bool exerciseRecognition = false;
    exerciseElement* firstElement = nullptr;
    exerciseElement* lastElement = nullptr;
    exerciseElement* newElement = nullptr;
};
