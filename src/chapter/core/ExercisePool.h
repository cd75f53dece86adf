#pragma once

// The item pool of an exercise run, loaded through the one scope walker so
// that it holds exactly the items CountElements counts for the same scope.
struct exerciseHdr;
struct exerciseElement;

// Appends every item of `scope` in the current selection to the pool of
// `hdr`, in file order (unit-list order for scope 2); any other scope adds
// nothing. Returns how many items were appended.
int AppendScopeItems(exerciseHdr& hdr, int scope);

// Frees every item from the head and leaves the three pool pointers null.
void FreeExercisePool(exerciseHdr& hdr);

// The number of items in the pool.
int PoolSize(const exerciseHdr& hdr);

// The item at `position`, counting from 0 at the head; null past the tail.
exerciseElement* PoolItemAt(const exerciseHdr& hdr, int position);
