// A level's parameters, the second of its twelve texts: "S TT", the floor
// style digit, a space and the time limit in two digits ("0 30"). The game,
// the pack reader and the editor all read and write them here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace glimdra {

struct LevelParams {
  int32_t FloorStyle = 0;  // 0 to 9
  int32_t TimeLimit = 0;   // seconds, 1 to 99 in a good level
};

// Whether `text` has the form "S TT" (a limit of "00" still has it).
bool IsLevelParamsText(std::string_view text);

// The style and the limit of text of that form, read as the game always
// read them: each digit for what it stands for, nothing checked.
LevelParams ReadLevelParams(std::string_view text);

// "S TT" for a style of 0 to 9 and a limit of 0 to 99.
std::string LevelParamsText(const LevelParams& params);

}  // namespace glimdra
