// The replay engine: runs the game headless, one script line at a
// time, and prints what happens as JSON lines.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/script_reader.h"
#include "platform/game_path.h"

namespace glimdra::replay {

enum class LineResult { Ok, Malformed, WriteFailed, Quit };

// Brings the program's modules to their state after module initialisation.
// The default reads the sound bank, the artwork and the settings file from
// DATA/ in the engine's folders; a caller that plays many short games in one process may put back a
// state it saved instead. It runs with the engine's audio device installed.
using ModuleStartUp = std::function<void()>;

// Where the start-up leaves the game: at module initialisation, after which
// the engine creates and shows the form as the program does; or in a game
// already running (a state saved earlier in the process, see
// app/module_snapshot.h), which the engine goes on from as it is. The
// engine resets every module before the first kind; the second puts back
// every module itself.
enum class StartUpLeaves { InitialisedModules, RunningGame };

class ReplayEngine {
 public:
  // `folders` hold the DATA the game reads and writes (none: the current
  // folder's).
  explicit ReplayEngine(std::ostream& out, GameFolders folders = {}, ModuleStartUp startUp = {},
                        StartUpLeaves leaves = StartUpLeaves::InitialisedModules);
  ~ReplayEngine();
  ReplayEngine(const ReplayEngine&) = delete;
  ReplayEngine& operator=(const ReplayEngine&) = delete;

  // Runs one script line. On Malformed or WriteFailed, `error` says why.
  LineResult RunLine(const std::string& line, std::string& error);

  // Runs one command already read from a line (a `seed` after any other
  // command, or a value the game refuses, is still Malformed).
  LineResult RunCommand(const ScriptCommand& command, std::string& error);

  // Runs a whole script: 0 at its end, 1 for a malformed line (reported on
  // `err` with its line number), 2 when a file could not be written.
  int RunScript(std::istream& in, std::ostream& err);

  // Number of timer firings so far.
  int64_t Ticks() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace glimdra::replay
