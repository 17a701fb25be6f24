// One game's start and end, the same for every front end (the window, the
// page, the replay tool, the tests). The steps carry the order that gives
// them their meaning: the levels first, since the settings file the modules
// read is the pack's; then the devices and the modules; then the form. The
// end takes down what was brought up, last first, in one place.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/game_path.h"

namespace glimdra {

struct RecordedRun;
class AudioDevice;
class WindowHost;

// Which levels a session plays, named by the front end's options.
struct LevelChoice {
  // A run played back names its own levels; a version 1 run takes
  // LevelsFile.
  const RecordedRun* Run = nullptr;
  std::string LevelsFile;  // a pack to play
  std::string EditFile;    // a pack to edit (already absolute)
};

class GameSession {
 public:
  // What has been brought up so far; each step needs the one before it.
  enum class Step { Nothing, LevelsChosen, ModulesUp, GameShown, Ended };

  // `folders` are where every file of the game is read and written.
  explicit GameSession(GameFolders folders);
  ~GameSession();  // ends the session if its owner has not
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Step 1: puts `choice` in play. False with the loaders' messages in
  // `report` (also their warnings when true); an edited pack tells its own
  // on standard error.
  bool ChooseLevels(const LevelChoice& choice, std::string& report);
  // Step 1 for a front end whose levels are already in play (a test, a
  // tool that put its pack in use itself).
  void KeepLevels();

  // Step 2: the audio device (none: the one set stays), then the modules,
  // reading DATA from the folders; the artwork that is missing is told when
  // `tellProblems`. A run played back keeps the player's table unwritten
  // and puts its own settings in force. Returns the seed of the game to
  // come: the run's, else one from the clock.
  uint32_t StartModules(AudioDevice* audio, const RecordedRun* playback, bool tellProblems = true);
  // Step 2 done by `startUp` instead (a state saved earlier in the process
  // put back); when it leaves a game already running, step 3 is done too.
  void StartModulesWith(const std::function<void()>& startUp, bool leavesRunningGame);

  // Step 3: the window host, the form created with `seed` and shown.
  void ShowGame(WindowHost* host, uint32_t seed);

  // The form destroyed (when shown), the host and the audio device let go,
  // the player's table writable again. Once; later calls do nothing.
  void End();

  // Ends the session with its modules and devices as they are, for a
  // front end that takes them down itself or looks at them afterwards.
  void LeaveAsItIs() { step_ = Step::Ended; }

  Step Reached() const { return step_; }
  const GameFolders& Folders() const { return folders_; }

 private:
  void Expect(Step before, const char* what) const;

  GameFolders folders_;
  Step step_ = Step::Nothing;
  bool settingsHeld_ = false;  // this session made the settings file unwritable
};

}  // namespace glimdra
