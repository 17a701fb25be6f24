// A game ready to show its menu and text screens: the two surfaces, a host
// that counts repaints, a record of sound calls, a private DATA folder for
// the settings file, and the artwork when a test wants it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/random.h"
#include "game/game.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "gfx/surface.h"
#include "platform/machine_facts.h"
#include "sound/sound.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra {

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    std::filesystem::create_directory("DATA");
    BuildDissolveOrder();
    RandSeed = 0;
    Game.DrawTarget = &screen_;
    Game.EFXScreen = &efxScreen_;
    SetHost(&host_);
    SetSoundObserver([this](const char* way, int32_t slot) {
      sounds_.push_back(std::string(way) + (slot >= 0 ? " " + std::to_string(slot) : ""));
    });
    MachineFacts facts;
    facts.CurrentDirectory = "/games/glimdra";
    SetMachineFactsSource([facts] { return facts; });
  }
  void TearDown() override { testing::ResetAllModules(); }

  // The game's own artwork, read from the build's DATA folder.
  void LoadArtwork() {
    const std::string here = folder_.Path();
    ASSERT_EQ(chdir(testing::BuildDir().c_str()), 0);
    LoadGameGraphics();
    ASSERT_EQ(chdir(here.c_str()), 0);
    ASSERT_TRUE(GGraph.FNT6MWB.Glyphs.Loaded) << "artwork missing in " << testing::BuildDir();
  }

  // The two pictures the game draws into, as the form's window would hold them.
  Surface screen_{640, 400};
  Surface efxScreen_{640, 400};
  testing::TempFolder folder_;
  testing::CountingHost host_;
  std::vector<std::string> sounds_;
};

}  // namespace glimdra
