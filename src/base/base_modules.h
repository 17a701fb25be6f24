// The game's modules, each one global state struct, are listed by layer:
// each layer's list holds its own modules and those of the layers below, so
// a layer's tests put back everything they link and nothing they cannot.
// app/module_registry.h joins the lists into the game's; reset and the
// snapshots walk that one list.
#pragma once
#include <tuple>
#include <type_traits>

#include "base/key_array.h"
#include "base/random.h"
#include "base/window_host.h"
#include "platform/machine_facts.h"

namespace glimdra {

inline auto ModulesUpToBase() { return std::tie(KeyArray, RandSeed); }

// Lets go of what a process installs in the layers up to base (the window
// host, the machine facts' source): the silent defaults come back. Each
// layer's ReleaseInstalledUpTo adds its own, so a reset puts back everything
// its layers hold outside the modules.
inline void ReleaseInstalledUpToBase() {
  SetHost(nullptr);
  SetMachineFactsSource({});
}

// Puts each module of a list back to its value-initialised state, the state
// it has when the program is loaded. One module at a time: a value of all of
// them at once would be a large temporary for nothing.
template <typename... Modules>
void ResetModules(const std::tuple<Modules&...>& modules) {
  std::apply([](auto&... module) { ((module = std::remove_reference_t<decltype(module)>{}), ...); }, modules);
}

// A copy of every module of a list, in its order.
template <typename List>
struct ModuleValuesOf;
template <typename... Modules>
struct ModuleValuesOf<std::tuple<Modules&...>> {
  using type = std::tuple<Modules...>;
};
template <typename List>
using ModuleValues = typename ModuleValuesOf<List>::type;

}  // namespace glimdra
