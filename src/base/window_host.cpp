/*
 * Keeps the pointer to the current window host, at first one that does nothing, so Host() works
 * before any SetHost.
 */
#include "base/window_host.h"

namespace glimdra {

namespace {
class SilentHost final : public WindowHost {
 public:
  void Repaint() override {}
  void Terminate() override {}
  void Minimise() override {}
};

SilentHost silentHost;
// Not owned: an installed host must stay alive until it is replaced.
WindowHost* installedHost = &silentHost;
}  // namespace

WindowHost& Host() { return *installedHost; }

void SetHost(WindowHost* host) { installedHost = host ? host : &silentHost; }

}  // namespace glimdra
