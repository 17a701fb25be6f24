#include "app/module_snapshot.h"

#include <array>
#include <cstdint>

#include "app/form.h"
#include "base/key_array.h"
#include "base/random.h"
#include "game/game.h"
#include "game/level_slide.h"
#include "game/maze_rules.h"
#include "game/menu.h"
#include "game/playfield.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

struct ModuleSnapshot::State {
  GGraphUnit graph = GGraph;
  SoundUnit sound = Sound;
  SettingsUnit settings = Settings;
  LevelsUnit levels = Levels;
  GameUnit game = Game;
  HeroUnit hero = Hero;
  PlayfieldUnit playfield = Playfield;
  SlideUnit slide = Slide;
  MenuUnit menu = Menu;
  GlimdraFormUnit form = GlimdraForm;
  GLEFXUnit efx = GLEFX;
  std::array<uint8_t, 256> keys = KeyArray;
  uint32_t randSeed = RandSeed;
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

void ModuleSnapshot::Restore() const {
  const State& s = *state_;
  GGraph = s.graph;
  Sound = s.sound;
  Settings = s.settings;
  Levels = s.levels;
  Game = s.game;
  Hero = s.hero;
  Playfield = s.playfield;
  Slide = s.slide;
  Menu = s.menu;
  GlimdraForm = s.form;
  GLEFX = s.efx;
  KeyArray = s.keys;
  RandSeed = s.randSeed;
}

}  // namespace glimdra
