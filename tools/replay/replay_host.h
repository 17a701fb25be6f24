// The replay tool's window: a counter instead of a repaint, and flags for
// the requests to end or minimise the program.
#pragma once
#include <cstdint>

#include "base/window_host.h"

namespace glimdra::replay {

class ReplayHost final : public WindowHost {
 public:
  void Repaint() override { ++repaints; }
  void Terminate() override { terminated = true; }
  void Minimise() override { minimised = true; }

  int64_t repaints = 0;
  bool terminated = false;
  bool minimised = false;
};

}  // namespace glimdra::replay
