/*
 * Brings the modules up before putting a run's settings in force, then returns the run's seed or
 * one from the clock.
 */
#include "app/game_start.h"

#include "app/asset_problems.h"
#include "app/form.h"
#include "app/recorded_run.h"
#include "app/run_start.h"
#include "base/random.h"

namespace glimdra {

uint32_t StartGameModules(const RecordedRun* playback) {
  InitialiseModules();
  ReportAssetProblems();
  if (!playback) return ClockSeed();
  for (const auto& [name, value] : playback->Settings) SetRunSetting(name, value);
  return playback->Seed;
}

}  // namespace glimdra
