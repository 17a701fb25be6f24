// What makes a level unwinnable at a glance, said in words a level's author
// understands, before any search is spent on it.
#pragma once
#include <string>

#include "gamedata/level_pack.h"

namespace glimdra::levels {

// "no exit", "no start", "the exit can never be reached: no floor next to
// it", or empty when nothing is certain from the letters alone.
std::string PlainFault(const LevelText& level);

}  // namespace glimdra::levels
