/*
 * Converts a level's four-character parameter text to its two numbers and back, digit by digit.
 */
#include "gamedata/level_params.h"

namespace glimdra {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
int32_t Digit(char ch) { return ch - '0'; }
char DigitOf(int32_t n) { return static_cast<char>('0' + n); }

}  // namespace

bool IsLevelParamsText(std::string_view text) {
  return text.size() == 4 && IsDigit(text[0]) && text[1] == ' ' && IsDigit(text[2]) && IsDigit(text[3]);
}

LevelParams ReadLevelParams(std::string_view text) {
  // Positions 0, 2 and 3 must exist; "0 30" gives 10 * 3 + 0 = 30.
  return {Digit(text[0]), 10 * Digit(text[2]) + Digit(text[3])};
}

std::string LevelParamsText(const LevelParams& params) {
  // A limit of 5 gives "05"; 100 would give ":0".
  return {DigitOf(params.FloorStyle), ' ', DigitOf(params.TimeLimit / 10), DigitOf(params.TimeLimit % 10)};
}

}  // namespace glimdra
