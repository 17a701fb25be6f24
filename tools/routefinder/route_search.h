// Breadth-first search over the keys held in each tick of one level of play.
// Every tick the hero may hold no key or one arrow key; positions that agree
// on everything play depends on are kept once per tick, so the first win found
// is a shortest one and an empty search proves that no win exists.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "replay_engine.h"

namespace glimdra::routes {

struct SearchOptions {
  int32_t level = 1;
  int32_t maxTicks = 2000;
  bool withRandom = false;  // needed for exactness on levels with portals
  // The clock held at 0 after every tick: no time limit and no time-out, so
  // the search finds everything reachable however long it takes.
  bool freezeClock = false;
  // Positions are kept once over the whole search, not once per tick, and
  // told apart only by the hero and the floor: far fewer to try, but no
  // longer a proof when nothing is found.
  bool loose = false;
  bool progress = false;  // reports the width of the search every 50 ticks
  // Positions are told apart only by the items that change what play can do
  // (keys and clocks; the last direction only where switches are left):
  // hearts, treasures and friends only score, so a win is found as surely and
  // far fewer positions are kept.
  bool playOnly = false;
  // At most this many positions are carried into the next tick (0: all).
  // A search that drops positions can still find a win but no longer proves
  // that none exists.
  size_t maxWidth = 0;
  // The search gives up (`tooWide`) when one tick keeps more positions than
  // this (0: never): a sign that it will not end in any reasonable time.
  size_t giveUpWidth = 0;
  // Wall-clock budget in seconds; 0 means none. When it runs out the search
  // stops with `outOfTime` set and decides nothing.
  double maxSeconds = 0;
  // Memory budget in bytes for what the search keeps (the positions of this
  // tick and the next, the keys that tell them apart, the steps back to the
  // start); 0 means none. When it is reached the search stops with
  // `outOfMemory` set and decides nothing: a dense maze can otherwise keep
  // gigabytes well within its time.
  size_t maxStoredBytes = 0;
};

struct SearchResult {
  bool won = false;
  // One entry per tick after the level has appeared: 0 or the arrow key held.
  std::vector<int32_t> keys;
  bool outOfTime = false;
  bool dropped = false;      // the width limit dropped positions
  bool tooWide = false;      // stopped at giveUpWidth
  bool outOfMemory = false;  // stopped at maxStoredBytes
  size_t storedBytes = 0;    // the most the search kept at once, as counted against maxStoredBytes
  // Ticks searched: when the frontier emptied, or the tick the search stopped.
  int32_t ticksSearched = 0;
  int64_t positions = 0;  // distinct positions visited
  size_t widestTick = 0;  // most positions kept in one tick
  // Cells the hero stood on or arrived at, alive, indexed (row - 1) * 10 +
  // (col - 1): before the time-out rule took effect, and after it.
  std::array<bool, 100> reachedInTime{};
  std::array<bool, 100> reachedAfterTimeOut{};
  // Cells whose item was collected in some position before the time-out.
  std::array<bool, 100> collectedInTime{};
};

// Starts from the game as it stands (the level in play, no key held) and
// drives it through `engine`, restoring snapshots between the tries.
SearchResult SearchRoute(replay::ReplayEngine& engine, const SearchOptions& options);

}  // namespace glimdra::routes
