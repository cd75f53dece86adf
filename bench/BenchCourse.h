/*
 * Writes the shared benchmark course to disk through FileDB, one file per unit, each file's
 * elements built up in memory and written in one go at the end. Every item is wrapped in begin and
 * end marker elements, and all items carry the same texts.
 */
#pragma once

// The generated course the benchmarks share: Unit%02d and UnitC%02d, 1..99
// each, 198 units of 10 chapters of 20 items.
#include <wx/filename.h>
#include <wx/string.h>

#include "content/FileDB.h"
#include "content/Paths.h"

namespace benchcourse {

inline void WriteUnits(const wxString& data) {
    // Makes any missing parent folders too; the result is not checked, so a folder that cannot be
    // made only shows up when the files fail to write.
    wxFileName::Mkdir(data, 0700, wxPATH_MKDIR_FULL);
    int unitNumber = 0;
    for (const char* family : {"Unit%02d.lzq", "UnitC%02d.lzq"}) {
        for (int i = 1; i <= 99; ++i) {
            FileDB db;
            db.SetFileName(JoinPath(data, wxString::Format(family, i)));
            // The counter runs on across both name patterns and is raised before use, so Unit01
            // holds 1, Unit99 holds 99 and UnitC01 holds 100.
            db.AddElement("UNIT_NUMBER", wxString::Format("%d\n", ++unitNumber), 0);
            db.AddElement("UNIT_NAME", wxString::Format("Unit number %d\n", unitNumber), 0);
            for (int c = 1; c <= 10; ++c) {
                db.AddElement("CHAPTER_NUMBER", wxString::Format("%d\n", c), 0);
                db.AddElement("CHAPTER_NAME", wxString::Format("Chapter number %d\n", c), 0);
                db.AddElement("CHAPTER_NOTES", "Some notes about this chapter, a line or two long.\n", 0);
                for (int item = 0; item < 20; ++item) {
                    db.AddElement(kBeginElementData, "\n", 0);
                    db.AddElement("THAI_STRING", wxString::FromUTF8("\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\n"), 0);
                    db.AddElement("ENGLISH_PHONICS", "sa-wat\n", 0);
                    db.AddElement("ENGLISH_DEFINITION", "hello\n", 0);
                    db.AddElement("ENGLISH_NOTES", "a greeting\n", 0);
                    db.AddElement("PRONOUNCIATION_FILE", "hello.wav\n", 0);
                    db.AddElement(kEndElementData, "\n", 0);
                }
            }
            db.WriteFile();
        }
    }
}

}  // namespace benchcourse
