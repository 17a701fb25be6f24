// What the hero picks up, and what a finished level is worth.
#pragma once
#include <cstdint>

namespace glimdra {

// The share of the level time still left, scaled to 0..scale. A level
// without time (never a built-in one) has no share left instead of
// dividing by zero.
int32_t TimeLeftShare(int32_t scale);

// Collects the item on cell (col, row), if any: its own effect, sound and
// score, then 113 points per kind, and the cell is emptied.
void CollectItem(int32_t col, int32_t row);

// The third tick of the exit: the level bonus, the slide, and the next level
// or the end of the game.
void CompleteLevel();

}  // namespace glimdra
