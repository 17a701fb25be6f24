// Reading numbers, switches and words out of the game's text files and
// command lines, with one set of rules everywhere: a number is the whole
// text, an optional sign and decimal digits, within the range the caller
// gives; blanks around a word are the caller's to trim.
#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

namespace glimdra {

// All of `text` as a decimal integer within [low, high]: "+" or "-", then
// digits, nothing before or after. On failure `value` is left as it was.
bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& value);

// The same for a narrower type, within its whole range unless told.
template <typename Integer>
bool ParseInteger(std::string_view text, Integer& value, int64_t low = std::numeric_limits<Integer>::min(),
                  int64_t high = static_cast<int64_t>(std::numeric_limits<Integer>::max())) {
  int64_t wide = 0;
  if (!ParseInteger(text, low, high, wide)) return false;
  value = static_cast<Integer>(wide);
  return true;
}

// "true" / "false" exactly, as the game writes its own switches.
bool ParseBoolean(std::string_view text, bool& value);
// A switch a person wrote: true, yes, on, 1 or false, no, off, 0, in any
// letter case.
bool ParseSwitch(std::string_view text, bool& value);

// `text` without the spaces, tabs and carriage returns around it.
std::string_view Trim(std::string_view text);

// Equal but for the letter case of ASCII letters.
bool SameWordIgnoringCase(std::string_view text, std::string_view word);

// 64-bit FNV-1a: a digest that is the same on every platform and compiler.
// `hash` continues an earlier digest; the default starts a new one.
uint64_t Fnv1a64(const void* bytes, size_t size, uint64_t hash = 14695981039346656037ull);

}  // namespace glimdra
