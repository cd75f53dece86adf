#pragma once

#include <vector>

// The numbers 0..n-1 handed out one at a time in a random order drawn with
// rand(); at the end of a cycle either a new order or the same one again.
class RandomOrder {
public:
    RandomOrder(int n, bool rescramble);
    // A cycle of m values drawn from n; m is held to 0..n.
    RandomOrder(int n, int m, bool rescramble);

    bool GetFirstValue(int* value);
    bool GetNextValue(int* value);
    void ScrambleSequence();

    int Size() const { return m; }

private:
    bool rescramble;
    int cursor = 0;
    int n;
    int m;
    std::vector<int> pool;
    std::vector<int> sequence;
};
