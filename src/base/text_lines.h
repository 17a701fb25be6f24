// Reading a text file's lines in place, as views into it: Unix and Windows
// line ends alike, and a last line with or without its end.
#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

namespace glimdra {

// The length of the UTF-8 byte order mark some editors put at the start of a
// text (3), or 0 when there is none: it is no part of the first line.
inline size_t ByteOrderMarkSize(std::string_view text) {
  return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

// The line that starts at `pos` as it stands, a "\r" before its "\n" kept
// (for rewriting a file with the writer's own line ends); moves `pos` past
// it. Call while pos < text.size().
inline std::string_view NextLineKeepingCr(std::string_view text, size_t& pos) {
  size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  const std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  return line;
}

// The line that starts at `pos`, without its "\n" or "\r\n"; moves `pos` past
// it. Call while pos < text.size().
inline std::string_view NextLine(std::string_view text, size_t& pos) {
  std::string_view line = NextLineKeepingCr(text, pos);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The number of line ends in the text, for making a list of its lines in one
// allocation. memchr skips whole words between them.
inline size_t CountLineEnds(std::string_view text) {
  size_t count = 0;
  const char* const last = text.data() + text.size();
  for (const char* at = text.data(); at != last; ++at, ++count) {
    at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(last - at)));
    if (!at) break;
  }
  return count;
}

}  // namespace glimdra
