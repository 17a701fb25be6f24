// glimdra-routefinder LEVEL [SEED] [--random] [--freeze-clock] [--loose] [--play-only]
//                     [--progress] [--max-ticks N] [--max-width N] [--max-memory MB]
//
// Plays level LEVEL as a practice game with the given seed (default 1) and
// searches every sequence of held arrow keys for the shortest win. Prints the
// route as replay script lines on standard output and what the search found
// on standard error. Run it in a folder holding DATA/, like the game.
// Exit status, as for every program of the game: 0 a route was found, 1 the
// search found none, 2 anything else (a bad command line, told with the
// usage; a level that does not come into play; the memory limit reached
// first, so that nothing was decided).
#include <cstdint>
#include <iostream>
#include <limits>
#include <ostream>
#include <streambuf>
#include <string>

#include "base/text_parse.h"
#include "game/game.h"
#include "gamedata/levels.h"
#include "replay_engine.h"
#include "route_script.h"
#include "route_search.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

void PrintCells(const char* title, const std::array<bool, 100>& cells) {
  std::cerr << title << ":";
  for (int32_t row = 1; row <= 10; ++row)
    for (int32_t col = 1; col <= 10; ++col)
      if (cells[static_cast<size_t>((row - 1) * 10 + (col - 1))])
        std::cerr << " (" << col << "," << row << ")";
  std::cerr << "\n";
}

constexpr const char* UsageLine =
    "usage: glimdra-routefinder LEVEL [SEED] [--random] [--freeze-clock] [--loose] [--play-only] "
    "[--progress] [--max-ticks N] [--max-width N] [--max-memory MB]\n";

constexpr int Failed = 2;

int Usage() {
  std::cerr << UsageLine;
  return Failed;
}

int Help() {
  std::cout << UsageLine
            << "Searches level LEVEL (1-9), played as a practice game with random seed SEED (default 1),\n"
               "for the shortest win. Prints the route as replay script lines; what the search found\n"
               "goes to standard error. Run it in a folder holding DATA/, like the game.\n"
               "--max-memory caps what the search keeps at once (default 256 MB).\n"
               "Exit status: 0 a route was found, 1 the search found none, 2 anything else\n"
               "(a bad command line, a level that does not come into play, the memory limit\n"
               "reached first: nothing decided).\n";
  return 0;
}

// `text` as a whole number from `low` to `high`, or false after saying what
// was wrong with it: a mistyped number is not quietly searched as 0.
template <typename Integer>
bool ReadNumber(const char* what, const std::string& text, Integer& value, int64_t low, int64_t high) {
  if (glimdra::ParseInteger(text, value, low, high)) return true;
  std::cerr << "glimdra-routefinder: " << what << " must be a whole number from " << low << " to " << high
            << ", not '" << text << "'\n"
            << UsageLine;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace glimdra;
  routes::SearchOptions options;
  int32_t megabytes = 256;
  uint32_t seed = 1;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") return Help();
    if (arg == "--freeze-clock") {
      options.freezeClock = true;
    } else if (arg == "--loose") {
      options.loose = true;
    } else if (arg == "--progress") {
      options.progress = true;
    } else if (arg == "--play-only") {
      options.playOnly = true;
    } else if (arg == "--random") {
      options.withRandom = true;
    } else if (arg == "--max-width" && i + 1 < argc) {
      if (!ReadNumber("--max-width", argv[++i], options.maxWidth, 0, std::numeric_limits<int64_t>::max()))
        return Failed;
    } else if (arg == "--max-memory" && i + 1 < argc) {
      if (!ReadNumber("--max-memory", argv[++i], megabytes, 16, 1024 * 1024)) return Failed;
    } else if (arg == "--max-ticks" && i + 1 < argc) {
      if (!ReadNumber("--max-ticks", argv[++i], options.maxTicks, 1, std::numeric_limits<int32_t>::max()))
        return Failed;
    } else if (arg.size() > 1 && arg[0] == '-' && (arg[1] < '0' || arg[1] > '9')) {
      std::cerr << "glimdra-routefinder: unknown option '" << arg << "'\n";
      return Usage();
    } else if (positional == 0) {
      if (!ReadNumber("LEVEL", arg, options.level, 1, LevelCount)) return Failed;
      ++positional;
    } else if (positional == 1) {
      if (!ReadNumber("SEED", arg, seed, 0, std::numeric_limits<uint32_t>::max())) return Failed;
      ++positional;
    } else {
      std::cerr << "glimdra-routefinder: unexpected argument '" << arg << "'\n";
      return Usage();
    }
  }
  if (positional == 0) {
    std::cerr << "glimdra-routefinder: which LEVEL?\n";
    return Usage();
  }
  options.maxStoredBytes = static_cast<size_t>(megabytes) * 1024 * 1024;

  NullBuffer nothing;
  std::ostream quiet(&nothing);
  replay::ReplayEngine engine(quiet);
  const std::vector<std::string> start = routes::PracticeStartLines(options.level, seed);
  for (const std::string& line : start) {
    std::string error;
    if (engine.RunLine(line, error) != replay::LineResult::Ok) {
      std::cerr << "start line failed: " << line << ": " << error << "\n";
      return Failed;
    }
  }
  if (Game.GameState != gsPlay || Levels.LevelNo != options.level) {
    std::cerr << "the level did not come into play\n";
    return Failed;
  }

  const routes::SearchResult found = routes::SearchRoute(engine, options);
  if (found.outOfMemory) {
    std::cerr << "not decided: the memory limit of " << megabytes << " MB was reached after "
              << found.ticksSearched << " ticks, " << found.positions << " positions\n";
    return Failed;
  }
  std::cerr << (found.won ? "route found" : "no route") << ": " << found.keys.size()
            << " ticks after the slide, " << found.positions << " positions, at most " << found.widestTick
            << " in one tick\n";
  PrintCells("reached before the time-out", found.reachedInTime);
  PrintCells("reached after the time-out", found.reachedAfterTimeOut);
  PrintCells("items collected before the time-out", found.collectedInTime);

  for (const std::string& line : start) std::cout << line << "\n";
  for (const std::string& line : routes::RouteLines(found.keys)) std::cout << line << "\n";
  return found.won ? 0 : 1;
}
