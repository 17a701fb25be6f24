// A long random game through the replay engine: keys, mouse and focus losses
// in every state, with the game's invariants checked after every tick and the
// heap compared between the end of the first level and the end of the run.
//
// GLIMDRA_SOAK_TICKS overrides the number of ticks (default one million),
// GLIMDRA_SOAK_SEED the seed of the random player, and GLIMDRA_SOAK_SCRIPT
// names a file that receives every script line played, so a failure can be
// replayed with glimdra-replay.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/form.h"
#include "base/key_array.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "replay_engine.h"
#include "support/test_support.h"

#ifdef _WIN32
// Windows' heap reports no arena in use; the live-heap count above still
// catches a leak there.
struct ArenaFigures {
  size_t uordblks = 0;
};
ArenaFigures mallinfo2() { return {}; }
#endif

namespace glimdra::testing {
namespace {

using replay::LineResult;
using replay::ReplayEngine;

// Swallows the engine's trace: the soak checks state, not output.
class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

int64_t EnvNumber(const char* name, int64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoll(text, nullptr, 10) : fallback;
}

constexpr int StateCount = 7;  // gsStart .. gsEnterName
int StateIndex(int32_t state) { return state - gsStart; }

// Keys the player presses: arrows, the left-hand keys, E, P, space, enter,
// the digits and backspace.
const std::vector<int32_t>& PlayerKeys() {
  static const std::vector<int32_t> keys = [] {
    std::vector<int32_t> k = {vk::Left, vk::Up,   vk::Right, vk::Down,  vk::KeyX,   vk::KeyD, vk::KeyZ,
                              vk::KeyC, vk::KeyE, vk::KeyP,  vk::Space, vk::Return, vk::Back};
    for (int32_t d = 0; d <= 9; ++d) k.push_back(vk::Digit0 + d);
    return k;
  }();
  return keys;
}

// Names the first broken invariant after a tick, or returns "".
std::string BrokenInvariant() {
  std::ostringstream why;
  const int32_t state = Game.GameState;
  if (state < gsStart || state > gsEnterName) {
    why << "GameState " << state;
  } else if (state == gsPlay && (Game.Lives < 0 || Game.Lives > 10)) {
    why << "Lives " << Game.Lives << " during play";
  } else if (Levels.Saved < 0 || Levels.Saved > 9) {
    why << "Saved " << Levels.Saved;
  } else if (!Grid::Inside(Hero.PlayerCol, Hero.PlayerRow)) {
    why << "hero at column " << Hero.PlayerCol << ", row " << Hero.PlayerRow;
  } else {
    for (size_t k = 0; k < KeyArray.size(); ++k) {
      if (KeyArray[k] > 1) {
        why << "KeyArray[" << k << "] = " << int{KeyArray[k]};
        break;
      }
    }
    for (const Surface* s : {&GlimdraForm.Screen, &GlimdraForm.EFXScreen}) {
      if (s->Width != 640 || s->Height != 400 || s->Pixels.size() != 256000u) {
        why << (s == &GlimdraForm.Screen ? "Screen" : "EFXScreen") << " is " << s->Width << "x" << s->Height
            << " with " << s->Pixels.size() << " pixels";
        break;
      }
    }
  }
  return why.str();
}

class SoakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh copy of the generated data, without a settings file, as every
    // replay starts.
    const std::filesystem::path data = std::filesystem::path(BuildDir()) / "DATA";
    ASSERT_TRUE(std::filesystem::is_directory(data)) << "no " << data << "; set GLIMDRA_BUILD_DIR";
    std::filesystem::copy(data, folder_.At("DATA"), std::filesystem::copy_options::recursive);
    std::filesystem::remove(folder_.At("DATA/one.cfg"));
  }

  TempFolder folder_;
};

// The random player: decides each tick's input from the state it sees.
class RandomPlayer {
 public:
  RandomPlayer(ReplayEngine& engine, uint32_t seed, std::ostream* script)
      : engine_(engine), rng_(seed), script_(script) {
    held_.reserve(PlayerKeys().size());  // no growth of the player's own to blur the heap figures
  }

  // Plays the input of one tick and the tick itself; false with `error` set
  // when the engine rejected a line.
  bool PlayTick(std::string& error) {
    const int32_t state = Game.GameState;
    const bool playing = state == gsPlay && !Game.Paused;

    // Releases come before presses so a key can be tapped between two ticks.
    if (!held_.empty() && Chance(playing ? 0.08 : 0.3)) {
      const size_t i = Below(held_.size());
      if (!Send("key up " + std::to_string(held_[i]), error)) return false;
      held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (Chance(playing ? 0.12 : 0.25)) {
      const std::vector<int32_t>& keys = PlayerKeys();
      int32_t key = keys[Below(keys.size())];
      // In play 'E' ends the game and 'P' pauses it: rarer, so levels last.
      if (playing && (key == vk::KeyE || key == vk::KeyP) && !Chance(0.03)) key = vk::Left + Below(4);
      if (!Send("key down " + std::to_string(key), error)) return false;
      if (std::find(held_.begin(), held_.end(), key) == held_.end()) held_.push_back(key);
    }
    if (Chance(0.04)) {
      // Mostly over the picture, sometimes beyond its edge (a drag).
      mouseX_ = static_cast<int32_t>(Below(680)) - 20;
      mouseY_ = static_cast<int32_t>(Below(440)) - 20;
      if (!Send("mouse move " + Position(), error)) return false;
    }
    if (!mouseDown_ && Chance(0.015)) {
      if (Chance(0.2)) {  // the title strip's buttons
        mouseX_ = 582 + static_cast<int32_t>(Below(58));
        mouseY_ = static_cast<int32_t>(Below(20));
      }
      if (!Send("mouse down " + Position(), error)) return false;
      mouseDown_ = true;
    }
    if (mouseDown_ && Chance(0.4)) {
      if (!Send("mouse up " + Position(), error)) return false;
      mouseDown_ = false;
      hostFlagsMaySet_ = true;
    }
    // Focus losses everywhere; more often in the short-lived states, so each
    // of them meets some.
    if (Chance(state == gsPlay || state == gsMenu ? 0.002 : state == gsStart ? 0.3 : 0.05)) {
      ++deactivations[StateIndex(state)];
      if (!Send("deactivate", error)) return false;
    }
    // A high score to carry into the name entry, which random walking cannot
    // earn on its own.
    if (playing && Chance(0.0005) &&
        !Send("set LevelStartScore " + std::to_string(20000 + Below(900000)), error))
      return false;

    if (!Send("tick", error)) return false;
    if (state == gsMenu) hostFlagsMaySet_ = true;  // "Exit" asks to terminate
    if (hostFlagsMaySet_) {
      // The real program would end or minimise here; the soak plays on.
      if (!Send("set Terminated false", error) || !Send("set Minimised false", error)) return false;
      hostFlagsMaySet_ = false;
    }
    return true;
  }

  std::array<int64_t, StateCount> deactivations{};

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  std::string Position() const { return std::to_string(mouseX_) + " " + std::to_string(mouseY_); }

  bool Send(const std::string& line, std::string& error) {
    if (script_) *script_ << line << '\n';
    const LineResult result = engine_.RunLine(line, error);
    if (result == LineResult::Ok) return true;
    error = "'" + line + "': " + error;
    return false;
  }

  ReplayEngine& engine_;
  std::mt19937 rng_;
  std::ostream* script_;
  std::vector<int32_t> held_;
  int32_t mouseX_ = 0;
  int32_t mouseY_ = 0;
  bool mouseDown_ = false;
  bool hostFlagsMaySet_ = false;
};

TEST_F(SoakTest, RandomPlayKeepsInvariantsAndMemory) {
  const int64_t ticks = EnvNumber("GLIMDRA_SOAK_TICKS", 1000000);
  const auto seed = static_cast<uint32_t>(EnvNumber("GLIMDRA_SOAK_SEED", 20240611));
  std::unique_ptr<std::ofstream> script;
  if (const char* path = std::getenv("GLIMDRA_SOAK_SCRIPT")) script = std::make_unique<std::ofstream>(path);

  NullBuffer nothing;
  std::ostream out(&nothing);
  ReplayEngine engine(out, folder_.Folders());
  RandomPlayer player(engine, seed, script.get());
  std::string error;
  ASSERT_EQ(engine.RunLine("seed " + std::to_string(seed), error), LineResult::Ok) << error;
  if (script) *script << "seed " << seed << '\n';

  std::array<int64_t, StateCount> ticksIn{};  // by the state the tick began in
  int64_t levelsEnded = 0;
  int64_t baselineBytes = -1;
  size_t baselineArena = 0;
  int64_t baselineTick = 0;
  const auto began = std::chrono::steady_clock::now();

  for (int64_t t = 1; t <= ticks; ++t) {
    const int32_t before = Game.GameState;
    ASSERT_TRUE(player.PlayTick(error)) << "tick " << t << ": " << error;
    const std::string broken = BrokenInvariant();
    ASSERT_EQ(broken, "") << "after tick " << t << " (GameState " << before << " -> " << Game.GameState
                          << "); replay with GLIMDRA_SOAK_SCRIPT=FILE GLIMDRA_SOAK_TICKS=" << t;
    ++ticksIn[StateIndex(before)];
    if (before == gsPlay && Game.GameState != gsPlay) {
      ++levelsEnded;
      // The first level is over: every asset, table and string is in place.
      if (baselineBytes < 0) {
        baselineBytes = LiveHeapBytes();
        baselineArena = mallinfo2().uordblks;
        baselineTick = t;
      }
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const int64_t endBytes = LiveHeapBytes();
  const size_t endArena = mallinfo2().uordblks;

  std::cout << "soak: " << ticks << " ticks in " << seconds << " s ("
            << seconds * 1e6 / static_cast<double>(ticks) << " us a tick); levels ended " << levelsEnded
            << "\n"
            << "soak: live heap after the first level (tick " << baselineTick << ") " << baselineBytes
            << " bytes, at the end " << endBytes << " bytes; malloc arena in use " << baselineArena << " -> "
            << endArena << "\nsoak: ticks in state";
  for (int i = 0; i < StateCount; ++i) std::cout << ' ' << (i + gsStart) << ':' << ticksIn[i];
  std::cout << "\nsoak: focus losses in state";
  for (int i = 0; i < StateCount; ++i) std::cout << ' ' << (i + gsStart) << ':' << player.deactivations[i];
  std::cout << std::endl;

  ASSERT_GE(baselineBytes, 0) << "the first level never ended";
  constexpr int64_t Slack = 64 * 1024;
  EXPECT_LE(endBytes - baselineBytes, Slack) << "the heap grew during the soak";
  // A long run must have met every state and lost the focus in each of them.
  if (ticks >= 200000) {
    for (int32_t state = gsStart; state <= gsEnterName; ++state) {
      EXPECT_GT(ticksIn[StateIndex(state)], 0) << "never in state " << state;
      EXPECT_GT(player.deactivations[StateIndex(state)], 0) << "no focus loss in state " << state;
    }
  }
}

}  // namespace
}  // namespace glimdra::testing
