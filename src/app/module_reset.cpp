#include "app/module_reset.h"

#include <tuple>
#include <type_traits>

#include "app/module_registry.h"
#include "base/window_host.h"
#include "gfx/game_graphics.h"
#include "platform/machine_facts.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace glimdra {

void ResetAllModules() {
  SetSoundObserver({});
  SetAudioDevice(nullptr);
  SetHost(nullptr);
  SetMachineFactsSource({});
  ReleaseGameAssets();  // also frees the sound bank
  // One module at a time: a value of all of them at once would be a large
  // temporary for nothing.
  std::apply([](auto&... module) { ((module = std::remove_reference_t<decltype(module)>{}), ...); },
             GameModules());
}

}  // namespace glimdra
