/*
 * Turns text views into numbers and switches, and offers the trimming, word comparison and digest
 * helpers that go with them. The parsers report failure by their result and write `value` only on
 * success, so a caller can preset a default.
 */
#include "base/text_parse.h"

#include <charconv>

namespace glimdra {

bool ParseInteger(std::string_view text, int64_t low, int64_t high, int64_t& value) {
  // from_chars takes a "-" but no "+"; a "+" followed by a sign is no number.
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return false;
  }
  int64_t parsed = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
  // Comparing ptr with end refuses "12x", where from_chars stops happily after the 2; a number too
  // big for 64 bits is caught through ec.
  if (text.empty() || result.ec != std::errc() || result.ptr != end || parsed < low || parsed > high)
    return false;
  value = parsed;
  return true;
}

bool ParseBoolean(std::string_view text, bool& value) {
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

bool ParseSwitch(std::string_view text, bool& value) {
  for (std::string_view word : {"true", "yes", "on", "1"}) {
    if (SameWordIgnoringCase(text, word)) {
      value = true;
      return true;
    }
  }
  for (std::string_view word : {"false", "no", "off", "0"}) {
    if (SameWordIgnoringCase(text, word)) {
      value = false;
      return true;
    }
  }
  return false;
}

namespace {

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }
// Changes A to Z only, whatever the locale; other bytes must match exactly.
char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

// Walked by hand: find_first_not_of looks each character up in the set
// with a call of its own, which the hot readers feel.
std::string_view Trim(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // For a text of blanks alone, first has reached last and the result is empty.
  return text.substr(first, last - first);
}

bool SameWordIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (Lower(text[i]) != Lower(word[i])) return false;
  return true;
}

uint64_t Fnv1a64(const void* bytes, size_t size, uint64_t hash) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    // FNV-1a mixes the byte in before multiplying; the other order gives different digests.
    // Passing one call's result as the next call's `hash` digests two pieces as if they were
    // joined.
    hash ^= byte[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace glimdra
