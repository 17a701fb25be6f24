// The replay tool's script reader on its own: what each line becomes.
#include "replay_script.h"

#include <gtest/gtest.h>

#include <string>

namespace glimdra::replay {
namespace {

TEST(ReplayScriptReaderTest, LinesBecomeCommandsWithTheirArguments) {
  struct Case {
    const char* line;
    Verb kind;
    int64_t number;
    int32_t x, y;
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"seed 4294967295", Verb::Seed, 4294967295, 0, 0, "", ""},
      {"  key   down 37 ", Verb::KeyDown, 37, 0, 0, "", ""},
      {"key up -2147483648", Verb::KeyUp, INT32_MIN, 0, 0, "", ""},
      {"mouse move -5 2147483647", Verb::MouseMove, 0, -5, INT32_MAX, "", ""},
      {"tick", Verb::Tick, 1, 0, 0, "", ""},
      {"tick 0", Verb::Tick, 0, 0, 0, "", ""},
      {"item 10 1 6", Verb::Item, 6, 10, 1, "", ""},
      {"floor 1 10 -3", Verb::Floor, -3, 1, 10, "", ""},
      {"set LevelName Far  Away  Land", Verb::Set, 0, 0, 0, "LevelName", "Far Away Land"},
      {"set DrawTargetIsScreen false", Verb::Set, 0, 0, 0, "DrawTargetIsScreen", "false"},
      {"backbuffer out/b.png", Verb::Backbuffer, 0, 0, 0, "out/b.png", ""},
  };
  for (const Case& c : cases) {
    ScriptCommand command;
    std::string error;
    ASSERT_EQ(ParseScriptLine(c.line, command, error), LineKind::Command) << c.line << ": " << error;
    EXPECT_EQ(command.Kind, c.kind) << c.line;
    EXPECT_EQ(command.Number, c.number) << c.line;
    EXPECT_EQ(command.X, c.x) << c.line;
    EXPECT_EQ(command.Y, c.y) << c.line;
    EXPECT_EQ(command.Name, c.name) << c.line;
    EXPECT_EQ(command.Value, c.value) << c.line;
  }
}

TEST(ReplayScriptReaderTest, BlankCommentAndMalformedLines) {
  ScriptCommand command;
  std::string error;
  for (const char* nothing : {"", "   \t", "# tick 5", "#"})
    EXPECT_EQ(ParseScriptLine(nothing, command, error), LineKind::Nothing) << nothing;
  const struct {
    const char* line;
    const char* error;
  } malformed[] = {
      {"seed 4294967296", "seed takes one number from 0 to 4294967295"},
      {"key down 2147483648", "key takes down or up and a key code"},
      {"mouse drag 1 2", "mouse takes down, up or move and two coordinates"},
      {"tick 1 2", "tick takes an optional count of 0 or more"},
      {"tick 99999999999999999999", "tick takes an optional count of 0 or more"},
      {"set Lives 3 4", "set takes a variable name and one value"},
      {"set tick 5", "cannot set tick to 5"},
      {"set keys 1", "cannot set keys to 1"},
      {"set Paused yes", "cannot set Paused to yes"},
      {"item 11 1 1", "the cell must lie in 1..10 x 1..10"},
      {"screen", "screen takes a file name"},
      {"winners all", "winners takes nothing"},
      {"Tick", "unknown command Tick"},
  };
  for (const auto& c : malformed) {
    error.clear();
    EXPECT_EQ(ParseScriptLine(c.line, command, error), LineKind::Malformed) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace glimdra::replay
