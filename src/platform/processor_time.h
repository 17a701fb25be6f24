// The processor time this process has used, for limits on work that a
// hostile file could make endless: a wall clock would also count the time
// a busy machine gives to others.
#pragma once

namespace glimdra {

// Seconds of processor time (user and system) used so far by this process.
double ProcessorSeconds();

}  // namespace glimdra
