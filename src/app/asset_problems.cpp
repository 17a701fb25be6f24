/*
 * Reports each artwork problem and any sound bank problem, adding to the reason what the game does
 * without it.
 */
#include "app/asset_problems.h"

#include <string>

#include "base/problem_report.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

void ReportAssetProblems() {
  for (const std::string& problem : GameGraphicsProblems()) ReportProblem(problem + "; it is not drawn");
  if (!SoundBankProblem().empty()) ReportProblem(SoundBankProblem() + "; the game is silent");
}

}  // namespace glimdra
