#pragma once

// What the consonant and the vowel lessons share: reading their file into a
// list of cards, stepping through the list, and the pronunciation player.
#include <wx/string.h>
#include <wx/window.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "content/FileDB.h"
#include "media/PronunciationPlayer.h"

// One key of a lesson file and the field of the card it fills.
template <class Entry>
struct LetterCardKey {
    const char* name;
    wxString Entry::*field;
};

// Appends to head..tail one card per closing key in the file read by `db`.
// Each key's value (less its final character) replaces the pending one;
// pending values are never cleared, so a group lacking a key repeats the value
// of the group before. The closing key stores its own value, then appends.
template <class Entry, size_t N>
void ReadLetterCards(FileDB& db, const wxString& path, const std::array<LetterCardKey<Entry>, N>& keys,
                     const char* closingKey, Entry*& head, Entry*& tail) {
    db.SetFileName(path);
    db.ReadFile();
    Entry pending;
    wxString name, value;
    for (bool more = db.GetFirstElement(name, value); more; more = db.GetNextElement(name, value)) {
        for (const LetterCardKey<Entry>& key : keys)
            if (name == key.name) pending.*key.field = ElementValue(value);
        if (name != closingKey) continue;
        auto* entry = new Entry(pending);
        entry->prev = tail;
        entry->next = nullptr;
        if (tail)
            tail->next = entry;
        else
            head = entry;
        tail = entry;
    }
}

template <class Entry>
void FreeLetterCards(Entry*& head, Entry*& tail) {
    while (head) {
        Entry* next = head->next;
        delete head;
        head = next;
    }
    tail = nullptr;
}

// Every card's value of one field, for sizing the box that shows it.
template <class Entry>
std::vector<wxString> LetterCardValues(const Entry* head, wxString Entry::*field) {
    std::vector<wxString> values;
    for (const Entry* entry = head; entry; entry = entry->next) values.push_back(entry->*field);
    return values;
}

enum class CardStep { Previous, Next };

// Moves the cursor one card when there is one (no wrap-around), then enables
// each button exactly when the cursor has a card on that side.
template <class Entry>
void StepLetterCard(Entry*& cursor, CardStep step, wxWindow* previous, wxWindow* next) {
    if (!cursor) return;
    Entry* target = step == CardStep::Previous ? cursor->prev : cursor->next;
    if (target) cursor = target;
    previous->Enable(cursor->prev != nullptr);
    next->Enable(cursor->next != nullptr);
}

// The player of a lesson card: existence test when a card is shown, only the
// pronunciation button disabled while playing, stopped when the card changes.
std::unique_ptr<PronunciationPlayer> MakeLetterCardPlayer(wxWindow* dialog, wxWindowID mediaId, wxWindowID timerId,
                                                          wxWindow* pronounceButton, const wxString& firstRecording,
                                                          const wxString& messageText, const wxString& messageCaption);

// A lesson with no card: nothing to step to and nothing to play.
void DisableEmptyLetterCard(wxWindow* previous, wxWindow* next, wxWindow* pronounceButton);
