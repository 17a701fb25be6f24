// The one way commands reach the game: inputs through the form's handlers,
// as the window's events call them, and ticks as firings of the form's
// timer. The window hands its events and a recorded run's inputs over here;
// the replay tool plays scripts through a RunPlayer and adds its own
// commands (printing, setting variables, pictures) on top.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/game_session.h"
#include "app/recorded_run.h"
#include "app/script_reader.h"

namespace glimdra {

// Hands one input to the window's logic, as the window's events do.
void DeliverRunInput(const RunInput& input);

// What a front end does around the game a player starts.
struct RunStage {
  // Where the game's files are read and written.
  GameFolders Folders;
  // Before the start-up: the host and the devices the game will use.
  std::function<void()> Enter;
  // Brings the program's modules to their state after module
  // initialisation; empty: the session's own start, reading DATA/ from
  // Folders.
  std::function<void()> StartUp;
  // The start-up leaves a game already running (a state saved earlier in
  // the process) rather than initialised modules: the player then neither
  // resets the modules before it nor creates and shows the form after it.
  bool StartUpRunsGame = false;
  // After every firing of the timer.
  std::function<void()> AfterFiring;
  // After `quit`, or when a started player ends: the host and devices go.
  std::function<void()> Leave;
};

class RunPlayer {
 public:
  explicit RunPlayer(RunStage stage) : stage_(std::move(stage)), session_(stage_.Folders) {}
  ~RunPlayer();
  RunPlayer(const RunPlayer&) = delete;
  RunPlayer& operator=(const RunPlayer&) = delete;

  enum class Outcome {
    Played,   // the command was the game's own and has been played
    NotMine,  // a command of the front end's own: the player has only seen it
    Refused,  // `seed` after another command; `error` says so
    Quit,     // `quit` has destroyed the form
  };
  // Every command of a script goes here first, in order: the player plays
  // seed, start, the inputs, tick and quit (starting the program first when
  // a command needs it) and leaves the rest to the caller.
  Outcome Play(const ScriptCommand& command, std::string& error);

  // The program's start, once: module initialisation in the program's
  // order, window creation with the seed, window shown.
  void Start();
  bool Started() const { return started_; }
  // Timer firings this player has made.
  int64_t Firings() const { return firings_; }

 private:
  RunStage stage_;
  GameSession session_;
  uint32_t seed_ = 1;
  bool anyCommand_ = false;  // a command other than `seed` has come
  bool started_ = false;
  bool left_ = false;
  int64_t firings_ = 0;
};

}  // namespace glimdra
