/*
 * Hands out m distinct values from 0..n-1 in a random order. Each cycle is drawn by a partial
 * shuffle, then either redrawn or replayed.
 */
#include "content/RandomOrder.h"

#include <algorithm>
#include <cstdlib>

RandomOrder::RandomOrder(int n, bool rescramble) : RandomOrder(n, n, rescramble) {}

RandomOrder::RandomOrder(int count, int length, bool rescrambleAtEnd)
    : rescramble(rescrambleAtEnd),
      n(std::max(count, 0)),
      m(std::clamp(length, 0, std::max(count, 0))),
      pool(size_t(n)),
      sequence(size_t(m)) {
    ScrambleSequence();
}

void RandomOrder::ScrambleSequence() {
    for (int k = 0; k < n; ++k) pool[size_t(k)] = k;
    int r = n;
    // Each step picks one of the r values still unused and moves the last unused value into its
    // slot, so no value repeats. For n=3 the pool is 0,1,2; a=1 takes 1 and leaves the pool 0,2.
    for (int j = 0; j < m; ++j) {
        const int a = r >= 2 ? std::rand() % r : 0;
        sequence[size_t(j)] = pool[size_t(a)];
        if (a != r - 1) pool[size_t(a)] = pool[size_t(r - 1)];
        --r;
    }
    cursor = 0;
}

bool RandomOrder::GetFirstValue(int* value) {
    cursor = 0;
    if (m < 1) return false;
    *value = sequence[0];
    return true;
}

bool RandomOrder::GetNextValue(int* value) {
    if (m < 1) return false;
    if (cursor + 1 < m) {
        *value = sequence[size_t(++cursor)];
        return true;
    }
    // Past the last value the cycle starts again at sequence[0], either freshly drawn or
    // unchanged.
    if (rescramble)
        ScrambleSequence();
    else
        cursor = 0;
    *value = sequence[0];
    return true;
}
