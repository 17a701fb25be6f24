// The replay script of a route: the practice start of a level from the menu,
// then the keys held tick by tick, each arrow pressed and released explicitly.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra::routes {

// Script lines from program start to the tick in which the level's slide has
// run and the hero begins to appear.
std::vector<std::string> PracticeStartLines(int32_t level, uint32_t seed);

// The lines that play `keys` (one entry per tick, 0 or an arrow key held).
std::vector<std::string> RouteLines(const std::vector<int32_t>& keys);

}  // namespace glimdra::routes
