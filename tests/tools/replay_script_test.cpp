// A script's `set` as the replay tool reads it: every game variable it
// knows, read-only ones refused, values of their own form.
#include <gtest/gtest.h>

#include <string>

#include "app/script_reader.h"
#include "game_variables.h"

namespace glimdra::replay {
namespace {

// Calls the parser directly, without an engine. CanSetVariable is handed in to decide which names
// and values the tool accepts.
TEST(ReplayScriptReaderTest, SetTakesTheToolsVariablesInTheirForms) {
  const struct {
    const char* line;
    const char* name;
    const char* value;
  } taken[] = {
      {"set LevelName Far  Away  Land", "LevelName", "Far Away Land"},
      {"set DrawTargetIsScreen false", "DrawTargetIsScreen", "false"},
  };
  // LevelName accepts several words, and each run of spaces between them comes out as one.
  for (const auto& c : taken) {
    ScriptCommand command;
    std::string error;
    // Stops here on failure, since the command's fields mean nothing unless the line was parsed.
    ASSERT_EQ(ParseScriptLine(c.line, CanSetVariable, command, error), LineKind::Command)
        << c.line << ": " << error;
    EXPECT_EQ(command.Kind, Verb::Set) << c.line;
    EXPECT_EQ(command.Name, c.name) << c.line;
    EXPECT_EQ(command.Value, c.value) << c.line;
  }
  const struct {
    const char* line;
    const char* error;
  } malformed[] = {
      {"set Lives 3 4", "set takes a variable name and one value"},
      {"set tick 5", "cannot set tick to 5"},
      {"set keys 1", "cannot set keys to 1"},
      {"set Paused yes", "cannot set Paused to yes"},
  };
  // Lives takes a single word, unlike LevelName. A name that cannot be set and a value of the
  // wrong form share one message, which quotes both.
  for (const auto& c : malformed) {
    ScriptCommand command;
    std::string error;
    EXPECT_EQ(ParseScriptLine(c.line, CanSetVariable, command, error), LineKind::Malformed) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

}  // namespace
}  // namespace glimdra::replay
