// The start that every front end of the windowed game shares, once its
// audio device is set: the same modules, the same seed rule.
#pragma once
#include <cstdint>

namespace glimdra {

struct RecordedRun;

// Brings the game's modules up (telling of artwork that is missing) and
// returns the seed of the game to come: a run's own, with the settings it
// carries in force, when `playback` is one; else one from the clock.
uint32_t StartGameModules(const RecordedRun* playback);

}  // namespace glimdra
