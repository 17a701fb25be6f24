// The replay engine: runs the game headless, one script line at a
// time, and prints what happens as JSON lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/script_reader.h"

namespace glimdra::replay {

enum class LineResult { Ok, Malformed, WriteFailed, Quit };

// No script line comes near this (a run's longest is a line of its level
// pack); an endless line, such as /dev/zero's, ends the script here.
constexpr size_t MaxScriptLineBytes = 1024 * 1024;

// Brings the program's modules to their state after module initialisation.
// The default reads the sound bank, the artwork and the settings file from
// DATA/; a caller that plays many short games in one process may put back a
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
  explicit ReplayEngine(std::ostream& out, ModuleStartUp startUp = {},
                        StartUpLeaves leaves = StartUpLeaves::InitialisedModules);
  ~ReplayEngine();
  ReplayEngine(const ReplayEngine&) = delete;
  ReplayEngine& operator=(const ReplayEngine&) = delete;

  // Runs one script line. On Malformed or WriteFailed, `error` says why.
  LineResult RunLine(const std::string& line, std::string& error);

  // Runs one command already read from a line (a `seed` after any other
  // command, or a value the game refuses, is still Malformed).
  LineResult RunCommand(const ScriptCommand& command, std::string& error);

  // Runs a whole script: 0 when it played to its end or to `quit`; 2 for a
  // malformed line, a picture that could not be written, a line longer than
  // MaxScriptLineBytes or a read that failed part-way (each reported on
  // `err` with its line number and the reason): a script cut short never
  // passes for one that played.
  int RunScript(std::istream& in, std::ostream& err);

  // The folder the pictures of `screen` and `backbuffer` go into; empty:
  // the current folder. Their names are plain file names only, and a
  // picture is never written through a link.
  void SetPictureFolder(const std::string& folder);

  // Number of timer firings so far.
  int64_t Ticks() const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace glimdra::replay
