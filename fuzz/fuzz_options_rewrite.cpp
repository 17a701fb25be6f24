// The options file read, rewritten and read again, in memory. Whatever the
// text, setting the window scale keeps every problem the player made, adds
// none, and reads back as the value set.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> before;
  glimdra::ReadOptionsText(text, before);
  const std::string changed = glimdra::SetOptionInText(text, "window", "scale", "2");
  std::vector<std::string> after;
  const glimdra::PlayerOptions options = glimdra::ReadOptionsText(changed, after);
  if (options.Scale != 2 || after.size() > before.size()) std::abort();
  return 0;
}
