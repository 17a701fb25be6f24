/*
 * Checks that a snapshot of the modules carries a whole game. Each case plays some lines, takes a
 * snapshot, and records the state and screen while playing on. After more play and a full reset, a
 * second engine restores the snapshot and runs the same later lines. Both recordings must match,
 * apart from the engine's own counters.
 */
#include "app/module_snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/form.h"
#include "replay_engine.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;
using replay::LineResult;
using replay::ReplayEngine;
using replay::StartUpLeaves;

void RunLines(ReplayEngine& engine, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::string error;
    ASSERT_EQ(engine.RunLine(line, error), LineResult::Ok) << line << ": " << error;
  }
}

class ModuleSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    // The engine is given this folder as the game's folder, so it needs its own copy of the
    // build's DATA.
    fs::copy(fs::path(testing::BuildDir()) / "DATA", fs::path(folder_.Path()) / "DATA");
  }
  void TearDown() override { testing::ResetAllModules(); }
  testing::TempFolder folder_;
};

// What a player could tell apart: the state after each line of `later`
// (every variable but the engine's own tick count) and the screen at the end.
struct Outcome {
  std::string trace;
  std::vector<uint8_t> screen;
};

Outcome Continue(std::ostringstream& out, ReplayEngine& engine, const std::vector<std::string>& later) {
  // Discards what earlier lines wrote, so the trace covers only the later ones. Both engines share
  // this stream.
  out.str("");
  for (const std::string& line : later) {
    std::string error;
    EXPECT_EQ(engine.RunLine(line, error), LineResult::Ok) << line << ": " << error;
    EXPECT_EQ(engine.RunLine("state", error), LineResult::Ok) << error;
  }
  std::string trace = out.str();
  // The engine's own counts of ticks and repaints start again at 0 in a
  // resumed game.
  for (const char* count : {"\"tick\":", "\"repaints\":"}) {
    // Erases from the name through the next comma, then searches again from the same place, since
    // the text has moved up. For example, "tick":12, disappears whole.
    for (size_t at = trace.find(count); at != std::string::npos; at = trace.find(count, at)) {
      const size_t end = trace.find(',', at);
      trace.erase(at, end - at + 1);
    }
  }
  return {trace, GlimdraForm.Screen.Pixels};
}

TEST_F(ModuleSnapshotTest, AGameResumedFromASnapshotGoesOnAsTheGameItWasTakenFrom) {
  struct Case {
    const char* where;
    std::vector<std::string> before, later;
  };
  const std::vector<std::string> toPlay = {"seed 11",     "key down 32", "tick",      "key up 32",
                                           "key down 32", "tick",        "key up 32", "tick 4"};
  std::vector<std::string> walking = toPlay;
  // Key 39 is still down when the snapshot is taken, and the later lines release it only after six
  // ticks. The held key must survive the restore for the hero to keep walking.
  walking.insert(walking.end(), {"key down 39", "tick 5"});
  const Case cases[] = {
      {"the menu",
       {"seed 5", "key down 32", "tick", "key up 32", "tick 2"},
       {"key down 40", "tick", "key up 40", "tick 3", "key down 40", "tick 2"}},
      {"a level in play, the hero walking", walking, {"tick 6", "key up 39", "key down 40", "tick 9"}},
      {"paused",
       [&] {
         std::vector<std::string> paused = walking;
         paused.insert(paused.end(), {"key up 39", "key down 80", "tick", "key up 80", "tick"});
         return paused;
       }(),
       {"tick 3", "key down 80", "tick", "key up 80", "tick 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::ostringstream out;
    Outcome first;
    std::optional<ModuleSnapshot> snapshot;
    {
      // This scope ends the first engine before the modules are reset and the second one is built.
      ReplayEngine engine(out, folder_.Folders());
      RunLines(engine, c.before);
      snapshot = ModuleSnapshot::Take();
      first = Continue(out, engine, c.later);
      // Further play changes every module the snapshot must put back.
      RunLines(engine, {"key down 38", "tick 40", "key down 69", "tick 3"});
    }
    testing::ResetAllModules();
    // The restore is handed over as a callback for the engine to run, and
    // StartUpLeaves::RunningGame tells it that a game is already under way.
    ReplayEngine resumed(
        out, folder_.Folders(), [&] { snapshot->Restore(); }, StartUpLeaves::RunningGame);
    const Outcome again = Continue(out, resumed, c.later);
    EXPECT_EQ(first.trace, again.trace);
    // Two empty screens would compare equal, so the first must be shown to hold pixels.
    EXPECT_FALSE(first.screen.empty());
    EXPECT_TRUE(first.screen == again.screen) << "the screens differ";
  }
}

}  // namespace
}  // namespace glimdra
