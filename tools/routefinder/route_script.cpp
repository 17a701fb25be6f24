/*
 * Writes the script lines that start a practice level, then those that replay its keys. The start
 * lines release each key they press, so the route can begin with nothing held.
 */
#include "route_script.h"

namespace glimdra::routes {

std::vector<std::string> PracticeStartLines(int32_t level, uint32_t seed) {
  // The first key opens the menu; one step down selects "Crack Level".
  return {"seed " + std::to_string(seed),
          "start",
          "key down 13",
          "key up 13",
          "tick",
          "set CrackLevel " + std::to_string(level),
          "key down 40",
          "tick",
          "key up 40",
          "tick",
          "key down 13",
          "tick",
          "key up 13",
          "tick"};
}

std::vector<std::string> RouteLines(const std::vector<int32_t>& keys) {
  std::vector<std::string> lines;
  int32_t held = 0;
  int32_t pending = 0;  // ticks not yet written
  // Ticks are counted until the key changes and flushed first, so they run under the old key: 0,
  // 0, 37, 37, 0 gives "tick 2", "key down 37", "tick 2", "key up 37", "tick".
  auto flush = [&] {
    if (pending == 1) lines.push_back("tick");
    if (pending > 1) lines.push_back("tick " + std::to_string(pending));
    pending = 0;
  };
  for (int32_t key : keys) {
    if (key != held) {
      flush();
      if (held != 0) lines.push_back("key up " + std::to_string(held));
      if (key != 0) lines.push_back("key down " + std::to_string(key));
      held = key;
    }
    ++pending;
  }
  flush();
  if (held != 0) lines.push_back("key up " + std::to_string(held));
  return lines;
}

}  // namespace glimdra::routes
