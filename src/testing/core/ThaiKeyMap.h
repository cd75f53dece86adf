#pragma once

// The standard Thai layout laid on the US key positions, for learners
// without a Thai keyboard layout.

// The character that the key with this code writes, or 0 for a key left to
// the text control: codes below 33 or above 125 and the grave accent (96),
// so that the space bar, the tilde, control and navigation keys and
// characters typed with a system Thai layout work as usual.
wchar_t ThaiKeyCharacter(long keyCode);
