// The search runs in stages, cheapest first. A route found by a stage that
// leaves something out (the clock, or positions beyond a width) is only
// taken once a replay of it under the real rules and clock has won the
// level; "no route" is only said by the exact search, which keeps every
// position of every tick up to the end of all play after the time-out.
#include "pack_check.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#include <streambuf>

#include "game/game.h"
#include "game/maze_rules.h"
#include "game_snapshot.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "plain_faults.h"
#include "replay_engine.h"
#include "route_script.h"
#include "route_search.h"

namespace glimdra::levels {

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

constexpr uint32_t Seed = 1;
// After the time-out every tile but exits and holes crumbles under the
// hero, so all play ends soon after it; this is far more than enough.
constexpr int32_t TicksAfterTimeOut = 1000;
constexpr size_t NarrowWidth = 300;
// The built-in levels keep at most about 2,000 positions in one tick; a
// maze that needs ten times more is searched narrowly at once.
constexpr size_t WideTick = 20000;
// A tick this wide is a search that will not end in any reasonable time.
// Each position kept costs a few kilobytes, so the memory limit (which also
// counts the tick before and the keys) usually ends such a search first.
constexpr size_t WidestExactTick = 120000;

bool Run(replay::ReplayEngine& engine, const std::string& line) {
  std::string error;
  return engine.RunLine(line, error) == replay::LineResult::Ok;
}

bool HasPortal() {
  for (int32_t kind : Levels.Floor.Cells)
    if (kind == fkPortal) return true;
  return false;
}

// Plays `keys` from `start` under the real rules, as in a full game (so the
// score counts); true when the level is won.
bool ReplayWins(replay::ReplayEngine& engine, const routes::GameSnapshot& start,
                const std::vector<int32_t>& keys, int64_t& score) {
  routes::RestoreGame(start);
  Game.PracticeMode = false;
  for (int32_t key : keys) {
    if (key != 0) Run(engine, "key down " + std::to_string(key));
    Run(engine, "tick");
    if (key != 0) Run(engine, "key up " + std::to_string(key));
    if (Hero.Action == acFall || Hero.Action == acDie) return false;
    if (Game.GameState != gsPlay) {
      score = Game.Score;
      return true;
    }
  }
  return false;
}

// 21736 as "21,736": the figures of a verdict are read, not parsed.
std::string Grouped(int64_t n) {
  std::string digits = std::to_string(n);
  for (size_t at = digits.size(); at > 3 && digits[at - 4] != '-'; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

LevelText TextOfLevel(int32_t level) {
  const size_t index = static_cast<size_t>(level - 1);
  if (!LevelSet.Pack.empty()) return index < LevelSet.Pack.size() ? LevelSet.Pack[index] : LevelText{};
  const std::vector<LevelText> builtIn = BuiltInLevels();
  return index < builtIn.size() ? builtIn[index] : LevelText{};
}

}  // namespace

LevelVerdict CheckLevel(int32_t level, double maxSeconds, int32_t maxMegabytes) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  auto left = [&] { return maxSeconds - std::chrono::duration<double>(Clock::now() - begin).count(); };

  LevelVerdict verdict;
  verdict.level = level;
  const LevelText text = TextOfLevel(level);
  verdict.covered = PlainFault(text);
  if (!verdict.covered.empty()) {
    verdict.name = text.Name;
    verdict.verdict = Verdict::NoRoute;
    return verdict;
  }
  NullBuffer nothing;
  std::ostream quiet(&nothing);
  replay::ReplayEngine engine(quiet);
  const std::vector<std::string> startLines = routes::PracticeStartLines(level, Seed);
  for (const std::string& line : startLines) Run(engine, line);
  verdict.name = Levels.LevelName;
  if (Game.GameState != gsPlay || Levels.LevelNo != level) {
    verdict.covered = "the level did not come into play";
    return verdict;
  }
  const routes::GameSnapshot start = routes::CaptureGame();
  const bool portals = HasPortal();
  const int32_t allPlay = 20 * (Levels.TimeLimit + 1) + TicksAfterTimeOut;

  auto accept = [&](const routes::SearchResult& found) {
    int64_t score = 0;
    if (!found.won || !ReplayWins(engine, start, found.keys, score)) return false;
    verdict.verdict = Verdict::Route;
    verdict.ticks = static_cast<int32_t>(found.keys.size());
    verdict.score = score;
    verdict.positions = found.positions;
    verdict.script = startLines;
    for (const std::string& line : routes::RouteLines(found.keys)) verdict.script.push_back(line);
    return true;
  };

  // 1. The clock held still, every position once: quick, and the first win is
  //    the shortest one that needs neither the time-out nor a clock.
  routes::SearchOptions frozen;
  frozen.withRandom = portals;
  frozen.freezeClock = true;
  frozen.playOnly = true;
  frozen.maxTicks = 20 * (Levels.TimeLimit + 1);
  frozen.maxSeconds = maxSeconds / 2;
  frozen.giveUpWidth = WideTick;
  frozen.maxStoredBytes = static_cast<size_t>(maxMegabytes) * 1024 * 1024;
  routes::RestoreGame(start);
  routes::SearchResult found = routes::SearchRoute(engine, frozen);
  if (accept(found)) return verdict;

  // 2. The same, keeping only the first few hundred positions of each tick:
  //    mazes whose switches and rotors keep changing the floor have too many
  //    positions to keep them all, but a narrow search still finds a way.
  if (found.outOfTime || found.tooWide || found.outOfMemory) {
    routes::SearchOptions narrow = frozen;
    narrow.maxWidth = NarrowWidth;
    narrow.maxSeconds = left() / 2;
    routes::RestoreGame(start);
    if (accept(routes::SearchRoute(engine, narrow))) return verdict;
  }

  // 3. The exact search: every position of every tick under the real clock.
  routes::SearchOptions exact;
  exact.withRandom = portals;
  exact.playOnly = true;
  exact.maxTicks = allPlay;
  exact.maxSeconds = left() > 0.01 ? left() : 0.01;
  exact.giveUpWidth = WidestExactTick;
  exact.maxStoredBytes = frozen.maxStoredBytes;
  routes::RestoreGame(start);
  found = routes::SearchRoute(engine, exact);
  if (accept(found)) return verdict;
  verdict.ticks = found.ticksSearched;
  verdict.positions = found.positions;
  const std::string seed = portals ? "; portals with seed 1" : "";
  if (found.outOfMemory) {
    verdict.verdict = Verdict::NotDecided;
    verdict.covered = "memory limit of " + Grouped(maxMegabytes) + " MB reached after " +
                      Grouped(found.ticksSearched) + " ticks of play, " + Grouped(found.positions) +
                      " positions" + seed;
  } else if (found.tooWide) {
    verdict.verdict = Verdict::NotDecided;
    verdict.covered = "more than " + Grouped(static_cast<int64_t>(WidestExactTick)) +
                      " positions in one tick after " + Grouped(found.ticksSearched) + " ticks of play" +
                      seed;
  } else if (found.outOfTime || found.ticksSearched >= allPlay) {
    verdict.verdict = Verdict::NotDecided;
    char budget[32];
    std::snprintf(budget, sizeof(budget), "%g", maxSeconds);
    verdict.covered = std::string("budget of ") + budget + " s ran out after " +
                      Grouped(found.ticksSearched) + " ticks of play, " + Grouped(found.positions) +
                      " positions" + seed;
  } else {
    verdict.verdict = Verdict::NoRoute;
    verdict.covered = "no route: every way ends in a fall (" + Grouped(found.ticksSearched) + " ticks, " +
                      Grouped(found.positions) + " positions searched" + seed + ")";
  }
  return verdict;
}

std::string VerdictLine(const LevelVerdict& v) {
  std::string line = std::to_string(v.level) + " " + v.name + ": ";
  switch (v.verdict) {
    case Verdict::Route:
      line += "route, " + std::to_string(v.ticks) + " ticks, score " + std::to_string(v.score);
      break;
    case Verdict::NoRoute: line += v.covered; break;
    case Verdict::NotDecided: line += "not decided (" + v.covered + ")"; break;
  }
  return line;
}

}  // namespace glimdra::levels
