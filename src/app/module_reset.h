// Puts every module of the game back to its state at program start, as if
// the program had just been loaded: for tests, the soak run and fuzzing,
// which run the game many times in one process.
#pragma once

namespace glimdra {

void ResetAllModules();

}  // namespace glimdra
