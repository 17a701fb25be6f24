// A window host that counts what the game asks of it.
#pragma once
#include "base/window_host.h"

namespace glimdra::testing {

class CountingHost final : public WindowHost {
 public:
  void Repaint() override { ++repaints; }
  void Terminate() override { ++terminations; }
  void Minimise() override { ++minimisations; }
  int repaints = 0;
  int terminations = 0;
  int minimisations = 0;
};

}  // namespace glimdra::testing
