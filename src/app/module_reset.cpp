#include "app/module_reset.h"

#include "app/form.h"
#include "base/key_array.h"
#include "base/random.h"
#include "base/window_host.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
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
  GGraph = GGraphUnit{};
  Sound = SoundUnit{};
  Settings = SettingsUnit{};
  Levels = LevelsUnit{};
  Game = GameUnit{};
  Hero = HeroUnit{};
  Playfield = PlayfieldUnit{};
  Slide = SlideUnit{};
  Menu = MenuUnit{};
  GlimdraForm = GlimdraFormUnit{};
  GLEFX = GLEFXUnit{};
  ClearKeys();
  RandSeed = 0;
}

}  // namespace glimdra
