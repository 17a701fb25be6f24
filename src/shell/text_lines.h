// Reading a text file's lines in place, as views into it: Unix and Windows
// line ends alike, and a last line with or without its end.
#pragma once
#include <cstddef>
#include <string_view>

namespace glimdra {

// The line that starts at `pos`, without its "\n" or "\r\n"; moves `pos` past
// it. Call while pos < text.size().
inline std::string_view NextLine(std::string_view text, size_t& pos) {
  size_t end = text.find('\n', pos);
  if (end == std::string_view::npos) end = text.size();
  std::string_view line = text.substr(pos, end - pos);
  pos = end + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace glimdra
