// Feeds arbitrary text to the level pack reader, in memory, and nothing more
// (writing the pack back and loading its levels is fuzz_level_pack_play's).
// Whatever the text, a pack is either refused with errors and no levels or
// taken with 1 to 99 of them, and every message points into the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gamedata/level_pack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const glimdra::PackReadResult result = glimdra::ReadLevelPack(text);
  if (result.Report("fuzz").size() < result.Messages.size()) std::abort();
  // Lines end in "\n", "\r\n" or a lone "\r", as the reader takes them.
  int32_t lines = 1;
  for (size_t i = 0; i < text.size(); ++i)
    lines += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  int32_t errors = 0;
  for (const glimdra::PackMessage& message : result.Messages) {
    if (message.Line < 1 || message.Line > lines || message.Text.empty()) std::abort();
    errors += message.Error ? 1 : 0;
  }
  if (result.Messages.size() > 200 || result.Errors < errors) std::abort();
  if (result.Errors > 0 ? !result.Levels.empty() : (result.Levels.empty() || result.Levels.size() > 99))
    std::abort();
  return 0;
}
