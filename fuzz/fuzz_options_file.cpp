// Feeds arbitrary text to the options file reader, in memory, and nothing
// more (rewriting the file is fuzz_options_rewrite's). Whatever the text,
// what it reads is in range and every key choice names the line it is on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  const glimdra::sdl::PlayerOptions options = glimdra::sdl::ReadOptionsText(text, problems);
  // Lines end at LF, CR LF or a lone CR: at most one problem for each.
  size_t lines = 1;
  for (size_t i = 0; i < size; ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) ++lines;
  if (problems.size() > lines) std::abort();
  if (options.Scale && (*options.Scale < 1 || *options.Scale > 16)) std::abort();
  if (options.Volume && (*options.Volume < 0 || *options.Volume > 100)) std::abort();
  int32_t previous = 0;
  for (const glimdra::sdl::KeyChoice& choice : options.Keys) {
    if (choice.KeyName.empty() || choice.Line <= previous || static_cast<size_t>(choice.Line) > lines)
      std::abort();
    previous = choice.Line;
  }
  return 0;
}
