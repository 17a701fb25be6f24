// The tiles that change the maze itself: lifts, rotors, switches, the keys'
// bridges and the time-out.
#include <array>
#include <utility>

#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

// The ring around a rotor, in the order its contents travel.
constexpr std::array<std::pair<int32_t, int32_t>, 8> RingOffsets = {
    {{-1, -1}, {-1, 0}, {-1, +1}, {0, +1}, {+1, +1}, {+1, 0}, {+1, -1}, {0, -1}}};

void StepFrom(int32_t direction, int32_t& col, int32_t& row) {
  switch (direction) {
    case dirLeft: --col; break;
    case dirRight: ++col; break;
    case dirUp: --row; break;
    case dirDown: ++row; break;
    default: break;
  }
}

}  // namespace

void NextLiftCell() {
  int32_t col = Hero.PlayerCol;
  int32_t row = Hero.PlayerRow;
  StepFrom(Hero.Direction, col, row);
  if (Grid::Inside(col, row) && (Levels.Floor(col, row) == fkHole || Levels.Floor(col, row) == fkGap)) {
    Hero.TargetCol = col;
    Hero.TargetRow = row;
    return;
  }
  Hero.TargetCol = Hero.PlayerCol;
  Hero.TargetRow = Hero.PlayerRow;
  Hero.Direction = dirNone;
  Hero.Action = acIdle;
  Levels.Floor(Hero.PlayerCol, Hero.PlayerRow) = fkLift;
}

void RotateRing(int32_t col, int32_t row) {
  size_t i = 0;
  while (i < RingOffsets.size() && !Grid::Inside(col + RingOffsets[i].first, row + RingOffsets[i].second))
    ++i;
  if (i == RingOffsets.size()) return;  // a 10 x 10 maze always has a neighbour
  int32_t keptCol = col + RingOffsets[i].first;
  int32_t keptRow = row + RingOffsets[i].second;
  const int32_t firstFloor = Levels.Floor(keptCol, keptRow);
  const int32_t firstItem = Levels.Items(keptCol, keptRow);
  // A friend holds on to its cell while the ring turns around it; only the
  // first cell of the ring is taken without asking.
  for (++i; i < RingOffsets.size(); ++i) {
    const int32_t c = col + RingOffsets[i].first;
    const int32_t r = row + RingOffsets[i].second;
    if (!Grid::Inside(c, r) || Levels.Items(c, r) == itFriend) continue;
    Levels.Floor(keptCol, keptRow) = Levels.Floor(c, r);
    Levels.Items(keptCol, keptRow) = Levels.Items(c, r);
    keptCol = c;
    keptRow = r;
  }
  PlaySoundOnce(RotorSound);
  Levels.Floor(keptCol, keptRow) = firstFloor;
  Levels.Items(keptCol, keptRow) = firstItem;
}

void SwitchAhead(int32_t col, int32_t row) {
  if (Hero.LastDirection == dirNone) return;
  StepFrom(Hero.LastDirection, col, row);
  if (!Grid::Inside(col, row) || Levels.Floor(col, row) == fkExit) return;
  int32_t kind = Levels.Floor(col, row) + 1;
  if (kind > fkBridge) kind = fkHole;
  Levels.Floor(col, row) = kind;
  PlaySoundOnce(SwitchSound);
}

void ToggleBridges() {
  for (int32_t& kind : Levels.Floor.Cells) {
    if (kind == fkGap) {
      kind = fkBridge;
    } else if (kind == fkBridge) {
      kind = fkGap;
    }
  }
}

void ApplyTimeOut() {
  for (int32_t& kind : Levels.Floor.Cells) {
    if (kind != fkExit && kind != fkHole) kind = fkCrumble;
  }
  for (size_t i = 0; i < Levels.Floor.Cells.size(); ++i) {
    if (Levels.Floor.Cells[i] != fkExit) Levels.Items.Cells[i] = itNone;
  }
}

}  // namespace glimdra
