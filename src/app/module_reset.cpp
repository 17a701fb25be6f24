/*
 * Runs the release step first, then resets every listed module.
 */
#include "app/module_reset.h"

#include "app/module_registry.h"
#include "gfx/gfx_modules.h"

namespace glimdra {

void ResetAllModules() {
  ReleaseInstalledUpToGfx();
  ResetModules(GameModules());
}

}  // namespace glimdra
