// Proving the levels of a pack winnable: each level is played as a Crack
// Level game through the replay engine and searched with the route finder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra::levels {

enum class Verdict { Route, NoRoute, NotDecided };

struct LevelVerdict {
  int32_t level = 0;
  std::string name;
  Verdict verdict = Verdict::NotDecided;
  int32_t ticks = 0;  // route: ticks after the slide; otherwise ticks searched
  int64_t score = 0;  // route: points from 0 with five lives
  int64_t positions = 0;
  // No route: why, in a sentence ("no exit"); not decided: what the search
  // covered. Both for the report line.
  std::string covered;
  std::vector<std::string> script;  // route: the replay script
};

// What a level's search may keep at once unless told otherwise: far more
// than any built-in level needs (a few tens of megabytes), well short of
// what a small dense maze would take (gigabytes).
constexpr int32_t DefaultMaxMegabytes = 256;

// Checks level `level` of the level set in play (the pack must be in use).
// `maxSeconds` is the whole budget of this level, `maxMegabytes` what its
// search may keep at once; a level that reaches either is not decided.
LevelVerdict CheckLevel(int32_t level, double maxSeconds, int32_t maxMegabytes = DefaultMaxMegabytes);

// "3 Hidden Way: route, 186 ticks, score 7390" and the like.
std::string VerdictLine(const LevelVerdict& verdict);

}  // namespace glimdra::levels
