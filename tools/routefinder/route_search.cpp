#include "route_search.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <iostream>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/key_array.h"
#include "game_snapshot.h"
#include "gfx/surface.h"

namespace glimdra::routes {

namespace {

struct Step {
  int32_t parent;
  int32_t key;
};

struct Position {
  GameSnapshot snapshot;
  int32_t step;  // index into the step list, -1 for the start
};

void Run(replay::ReplayEngine& engine, const std::string& line) {
  std::string error;
  engine.RunLine(line, error);
}

// Keys only matter in a tick in which the hero may stand or arrive; in the
// middle of a step, a jump, a fall, a portal or the exit they are not read.
bool MayReadKeys(const HeroUnit& hero) {
  switch (hero.Action) {
    case acIdle:
    case acAppear:
    case acLift: return true;
    case acWalk: return hero.ActionStep + 1 > 2;
    case acJump: return hero.ActionStep + 1 > 4;
    default: return false;
  }
}

bool Dying(const HeroUnit& hero) { return hero.Action == acFall || hero.Action == acDie; }

std::vector<int32_t> KeysOf(const std::vector<Step>& steps, int32_t step) {
  std::vector<int32_t> keys;
  for (; step >= 0; step = steps[static_cast<size_t>(step)].parent)
    keys.insert(keys.begin(), steps[static_cast<size_t>(step)].key);
  return keys;
}

SearchResult Search(replay::ReplayEngine& engine, const SearchOptions& options);

// What keeping a position costs: the snapshot and its name, and its key in
// a set or map of keys (the key's characters and the node around them).
constexpr size_t NodeBytes = 64;
size_t PositionBytes(const Position& position) {
  return sizeof(Position) + position.snapshot.Levels().LevelName.capacity();
}
size_t KeyBytes(const std::string& key) { return key.capacity() + NodeBytes; }

}  // namespace

SearchResult SearchRoute(replay::ReplayEngine& engine, const SearchOptions& options) {
  // Nothing the rules decide depends on the picture, so the search draws into
  // a surface of one pixel: drawing the whole playfield took most of its time.
  Surface blind(1, 1);
  struct DrawTargetBack {
    Surface* target;
    ~DrawTargetBack() { Game.DrawTarget = target; }
  } back{Game.DrawTarget};
  Game.DrawTarget = &blind;
  return Search(engine, options);
}

namespace {

SearchResult Search(replay::ReplayEngine& engine, const SearchOptions& options) {
  SearchResult result;
  std::vector<Step> steps;
  // Positions are kept in blocks rather than one array that doubles: a
  // doubling array holds twice what it needs, and three times while it
  // moves, which the memory budget would not see.
  std::deque<Position> frontier{{CaptureGame(), -1}};
  const int32_t timeOutTicks = 20 * (Levels.TimeLimit + 1);
  std::unordered_set<std::string> everSeen;
  const bool global = options.freezeClock || options.loose;
  constexpr int32_t Choices[] = {0, vk::Left, vk::Right, vk::Up, vk::Down};
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(options.maxSeconds));

  // The bytes counted against the memory budget: everSeen's keys, the
  // frontier's positions, and this tick's positions and keys.
  size_t everSeenBytes = 0;
  size_t frontierBytes = PositionBytes(frontier.front());

  for (int32_t tick = 0; tick < options.maxTicks && !frontier.empty(); ++tick) {
    result.ticksSearched = tick;
    if (options.maxSeconds > 0 && Clock::now() >= deadline) {
      result.outOfTime = true;
      break;
    }
    std::deque<Position> next;
    std::unordered_map<std::string, size_t> seen;
    size_t nextBytes = 0;
    size_t tried = 0;
    for (const Position& from : frontier) {
      // A wide tick can take long on its own: the budget is checked within it.
      if (options.maxSeconds > 0 && ++tried % 64 == 0 && Clock::now() >= deadline) {
        result.outOfTime = true;
        return result;
      }
      const bool branch = MayReadKeys(from.snapshot.Hero());
      for (int32_t key : Choices) {
        if (key != 0 && !branch) break;
        RestoreGame(from.snapshot);
        if (key != 0) Run(engine, "key down " + std::to_string(key));
        Run(engine, "tick");
        if (key != 0) Run(engine, "key up " + std::to_string(key));
        if (Dying(Hero)) continue;
        steps.push_back({from.step, key});
        const int32_t step = static_cast<int32_t>(steps.size()) - 1;
        if (Game.GameState != gsPlay) {
          // The level is complete: only the exit leaves play without a fall.
          result.won = true;
          result.ticksSearched = tick + 1;
          result.keys = KeysOf(steps, step);
          return result;
        }
        const size_t cell = static_cast<size_t>((Hero.PlayerRow - 1) * MazeSize + (Hero.PlayerCol - 1));
        if (Levels.LevelTicks >= timeOutTicks) {
          result.reachedAfterTimeOut[cell] = true;
        } else {
          result.reachedInTime[cell] = true;
          for (size_t i = 0; i < result.collectedInTime.size(); ++i)
            if (Levels.Items.Cells[i] == itNone && from.snapshot.Levels().Items.Cells[i] != itNone)
              result.collectedInTime[i] = true;
        }
        if (options.freezeClock) Levels.LevelTicks = 0;
        GameSnapshot after = CaptureGame();
        std::string playKey = PlayKey(after, options.withRandom, !options.loose, options.playOnly);
        if (global) {
          if (!everSeen.insert(playKey).second) continue;
          everSeenBytes += KeyBytes(playKey);
        }
        const size_t keyBytes = KeyBytes(playKey);
        auto inserted = seen.emplace(std::move(playKey), next.size());
        if (!inserted.second) continue;
        next.push_back({std::move(after), step});
        ++result.positions;
        nextBytes += keyBytes + PositionBytes(next.back());
        const size_t stored = everSeenBytes + frontierBytes + nextBytes + steps.capacity() * sizeof(Step) +
                              (everSeen.bucket_count() + seen.bucket_count()) * sizeof(void*);
        result.storedBytes = std::max(result.storedBytes, stored);
        if (options.maxStoredBytes > 0 && stored > options.maxStoredBytes) {
          result.outOfMemory = true;
          return result;
        }
      }
    }
    if (next.empty()) {
      // Nothing survives this tick: keep the longest-living line of play.
      result.keys = KeysOf(steps, frontier.front().step);
    }
    if (options.giveUpWidth > 0 && next.size() > options.giveUpWidth) {
      result.tooWide = true;
      break;
    }
    if (options.maxWidth > 0 && next.size() > options.maxWidth) {
      next.resize(options.maxWidth);
      result.dropped = true;
    }
    if (next.size() > result.widestTick) result.widestTick = next.size();
    if (options.progress && tick % 50 == 0)
      std::cerr << "tick " << tick << ": " << next.size() << " positions\n";
    frontier = std::move(next);
    frontierBytes = 0;
    for (const Position& position : frontier) frontierBytes += PositionBytes(position);
    result.ticksSearched = tick + 1;
  }
  if (!frontier.empty() && result.keys.empty()) result.keys = KeysOf(steps, frontier.front().step);
  return result;
}

}  // namespace

}  // namespace glimdra::routes
