/*
 * Copies the registry's modules into one heap-held tuple and assigns them back through the tuple
 * of references.
 */
#include "app/module_snapshot.h"

#include "app/module_registry.h"

namespace glimdra {

struct ModuleSnapshot::State {
  GameModuleValues modules = GameModules();
};

ModuleSnapshot::ModuleSnapshot() = default;
ModuleSnapshot::~ModuleSnapshot() = default;
ModuleSnapshot::ModuleSnapshot(ModuleSnapshot&&) noexcept = default;
ModuleSnapshot& ModuleSnapshot::operator=(ModuleSnapshot&&) noexcept = default;

ModuleSnapshot ModuleSnapshot::Take() {
  ModuleSnapshot snapshot;
  snapshot.state_ = std::make_unique<State>();
  return snapshot;
}

// Needs a snapshot that still owns its state: a moved-from one holds null.
void ModuleSnapshot::Restore() const { GameModules() = state_->modules; }

}  // namespace glimdra
