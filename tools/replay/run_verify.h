// glimdra-replay --verify FILE: replays a recorded run without a display and
// checks its final state against the run's own summary.
#pragma once
#include <iosfwd>
#include <string>

#include "platform/game_path.h"

namespace glimdra::replay {

// Plays the run on its own levels (for a version 1 run, the pack in
// `levelsPath` when given) and prints the final state line on `out`.
// Returns 0 when every field of the run's summary matches the summary of the
// replayed game, 1 when one does not (the first is named on `err`) or the
// run has no summary, 2 when the run cannot be read or its levels cannot be
// used. The game's files are read from `folders`; the settings file is read
// but never written.
int VerifyRun(const std::string& text, const std::string& name, const std::string& levelsPath,
              const GameFolders& folders, std::ostream& out, std::ostream& err);

}  // namespace glimdra::replay
