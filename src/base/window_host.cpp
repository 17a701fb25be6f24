#include "base/window_host.h"

namespace glimdra {

namespace {
class SilentHost final : public WindowHost {
 public:
  void Repaint() override {}
  void Terminate() override {}
  void Minimise() override {}
};

// Not in the module registry: which window the game shows itself in is the
// process's, installed by the front end that owns the window, and a
// snapshot's restore must leave it as it is (ResetAllModules puts the silent
// one back). The silent host holds nothing; it is not const only because a
// host's calls are not.
SilentHost silentHost;
// Not owned: an installed host must stay alive until it is replaced.
WindowHost* installedHost = &silentHost;
}  // namespace

WindowHost& Host() { return *installedHost; }

void SetHost(WindowHost* host) { installedHost = host ? host : &silentHost; }

}  // namespace glimdra
