#include "app/game_session.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/asset_problems.h"
#include "app/edited_pack.h"
#include "app/form.h"
#include "app/recorded_run.h"
#include "app/run_start.h"
#include "base/random.h"
#include "base/window_host.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "sound/audio_device.h"

namespace glimdra {

GameSession::GameSession(GameFolders folders) : folders_(std::move(folders)) {}

GameSession::~GameSession() { End(); }

// A step out of order is a fault of the front end, never of the player:
// it is stopped at once rather than played with half-started modules.
void GameSession::Expect(Step before, const char* what) const {
  if (step_ == before) return;
  std::fprintf(stderr, "glimdra: %s out of order\n", what);
  std::abort();
}

bool GameSession::ChooseLevels(const LevelChoice& choice, std::string& report) {
  Expect(Step::Nothing, "choosing the levels");
  report.clear();
  bool loaded = true;
  if (choice.Run)
    loaded = UseRunLevels(*choice.Run, choice.LevelsFile, report);
  else if (!choice.LevelsFile.empty())
    loaded = PlayLevelPackFile(choice.LevelsFile, report);
  else if (!choice.EditFile.empty())
    loaded = UseEditedPack(choice.EditFile);
  else
    UseLevelPack({}, {});
  if (loaded) step_ = Step::LevelsChosen;
  return loaded;
}

void GameSession::KeepLevels() {
  Expect(Step::Nothing, "keeping the levels");
  step_ = Step::LevelsChosen;
}

uint32_t GameSession::StartModules(AudioDevice* audio, const RecordedRun* playback, bool tellProblems) {
  Expect(Step::LevelsChosen, "starting the modules");
  // A run played back brings its own table; the player's stays as it was.
  if (playback) {
    SetSettingsFileWritable(false);
    settingsHeld_ = true;
  }
  if (audio) SetAudioDevice(audio);
  InitialiseModules(folders_);
  if (tellProblems) ReportAssetProblems();
  step_ = Step::ModulesUp;
  if (!playback) return ClockSeed();
  for (const auto& [name, value] : playback->Settings) SetRunSetting(name, value);
  return playback->Seed;
}

void GameSession::StartModulesWith(const std::function<void()>& startUp, bool leavesRunningGame) {
  Expect(Step::LevelsChosen, "starting the modules");
  startUp();
  step_ = leavesRunningGame ? Step::GameShown : Step::ModulesUp;
}

void GameSession::ShowGame(WindowHost* host, uint32_t seed) {
  Expect(Step::ModulesUp, "showing the game");
  if (host) SetHost(host);
  FormCreateWithSeed(seed);
  FormShow();
  step_ = Step::GameShown;
}

void GameSession::End() {
  if (step_ == Step::Ended) return;
  if (step_ == Step::GameShown || step_ == Step::ModulesUp) {
    FormDestroy();  // frees the artwork and the sound bank the modules loaded
    SetHost(nullptr);
    SetAudioDevice(nullptr);
  }
  if (settingsHeld_) SetSettingsFileWritable(true);
  step_ = Step::Ended;
}

}  // namespace glimdra
