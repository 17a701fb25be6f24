// The reader of replay scripts and recorded runs on its own: what each line
// becomes, and that a run's lines read as the same commands, and fail with
// the same messages, as a script's.
#include "app/script_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recorded_run.h"
#include "app/run_start.h"

namespace glimdra {
namespace {

// Each case states all fields of the command, so a line that lacks an argument must leave that
// field at 0 or empty. The exception is a bare tick, which counts as 1, while "tick 0" stays 0.
TEST(ScriptReaderTest, LinesBecomeCommandsWithTheirArguments) {
  struct Case {
    const char* line;
    Verb kind;
    int64_t number;
    int32_t x, y;
    const char* name;
    const char* value;
  };
  // The numbers sit on the limits: the seed fills 32 unsigned bits, key codes and coordinates the
  // signed 32-bit range. For item and floor the cell goes to X and Y and the last number to
  // Number, so "item 10 1 6" gives 10, 1 and 6. A trailing carriage return is dropped, but a name
  // stays encoded as Ann%20Lee.
  const Case cases[] = {
      {"seed 4294967295", Verb::Seed, 4294967295, 0, 0, "", ""},
      {"  key   down 37 ", Verb::KeyDown, 37, 0, 0, "", ""},
      {"key up -2147483648", Verb::KeyUp, INT32_MIN, 0, 0, "", ""},
      {"mouse move -5 2147483647", Verb::MouseMove, 0, -5, INT32_MAX, "", ""},
      {"tick", Verb::Tick, 1, 0, 0, "", ""},
      {"tick 0", Verb::Tick, 0, 0, 0, "", ""},
      {"item 10 1 6", Verb::Item, 6, 10, 1, "", ""},
      {"floor 1 10 -3", Verb::Floor, -3, 1, 10, "", ""},
      {"backbuffer out/b.png", Verb::Backbuffer, 0, 0, 0, "out/b.png", ""},
      {"set WinnerName2 Ann%20Lee\r", Verb::Set, 0, 0, 0, "WinnerName2", "Ann%20Lee"},
  };
  for (const Case& c : cases) {
    ScriptCommand command;
    std::string error;
    // An assertion rather than an expectation, since the fields mean nothing once the line has
    // failed to parse.
    ASSERT_EQ(ParseScriptLine(c.line, IsRunSetting, command, error), LineKind::Command)
        << c.line << ": " << error;
    EXPECT_EQ(command.Kind, c.kind) << c.line;
    EXPECT_EQ(command.Number, c.number) << c.line;
    EXPECT_EQ(command.X, c.x) << c.line;
    EXPECT_EQ(command.Y, c.y) << c.line;
    EXPECT_EQ(command.Name, c.name) << c.line;
    EXPECT_EQ(command.Value, c.value) << c.line;
  }
}

TEST(ScriptReaderTest, BlankCommentAndMalformedLines) {
  ScriptCommand command;
  std::string error;
  for (const char* nothing : {"", "   \t", "# tick 5", "#"})
    EXPECT_EQ(ParseScriptLine(nothing, IsRunSetting, command, error), LineKind::Nothing) << nothing;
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
      {"set SoundOn loud", "cannot set SoundOn to loud"},
      // The settings file holds 15 letters a name; a longer one would make
      // its reader refuse the whole table once saved.
      {"set WinnerName1 ABCDEFGHIJKLMNOP", "cannot set WinnerName1 to ABCDEFGHIJKLMNOP"},
      {"set LastWinnerName ABCDEFGHIJKLMN%20P", "cannot set LastWinnerName to ABCDEFGHIJKLMN%20P"},
      {"item 11 1 1", "the cell must lie in 1..10 x 1..10"},
      {"screen", "screen takes a file name"},
      {"winners all", "winners takes nothing"},
      {"Tick", "unknown command Tick"},
  };
  for (const auto& c : malformed) {
    error.clear();
    EXPECT_EQ(ParseScriptLine(c.line, IsRunSetting, command, error), LineKind::Malformed) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
}

// Every command line of a text read as a script, in order.
std::vector<ScriptCommand> ReadAsScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Text without a final newline ends its last line here. Left at npos, end + 1 would wrap to 0
    // and the loop would begin again at the first line.
    if (end == std::string::npos) end = text.size();
    ScriptCommand command;
    std::string error;
    const LineKind kind = ParseScriptLine(text.substr(start, end - start), IsRunSetting, command, error);
    EXPECT_NE(kind, LineKind::Malformed) << error;
    // The run's header, its other comments and its summary all start with #, so they read as
    // Nothing and drop out here, as blank lines do.
    if (kind == LineKind::Command) commands.push_back(command);
    start = end + 1;
  }
  return commands;
}

TEST(ScriptReaderTest, ARunPlaysTheSameCommandsAsTheScriptItIs) {
  // Ticks as the run's writer puts them: one line for the firings between
  // two inputs; the rest as a person may have edited it.
  const std::string text =
      "# glimdra-run 1\n# made by hand\nseed 99\n\nstart\nset SoundOn true\nset WinnerName1 Bo%20Bo\n"
      "mouse move 3 4\r\ntick +2\n\tkey\tdown 39 \ntick\nmouse down 60 380\nkey up 39\n"
      "deactivate\ntick 7\n# summary {\"tick\":10}\n";
  RecordedRun run;
  std::string error;
  ASSERT_TRUE(ParseRecordedRun(text, run, error)) << error;
  const std::vector<ScriptCommand> script = ReadAsScript(text);
  // Seed, start, two settings, five inputs and three ticks make 12.
  EXPECT_EQ(script.size(), 12u);
  // The run must give back its firings as ticks of 2, 1 and 7 between the same inputs; splitting
  // or merging a tick line would break the equality.
  EXPECT_TRUE(RunCommands(run) == script);
  // The window's view of the same run: the same inputs, each at its firing.
  std::vector<RunInput> inputs;
  // RunInputOf turns down the seed, start, set and tick commands, which leaves 5 of the 12. The
  // firing passed is a plain 0, so the loop below compares kind and arguments only.
  for (const ScriptCommand& command : script)
    if (RunInput input; RunInputOf(command, 0, input)) inputs.push_back(input);
  // Both sizes are asserted first because the loop indexes the two lists together.
  ASSERT_EQ(run.Inputs.size(), 5u);
  ASSERT_EQ(inputs.size(), 5u);
  for (size_t i = 0; i < inputs.size(); ++i) {
    EXPECT_EQ(run.Inputs[i].Kind, inputs[i].Kind) << i;
    EXPECT_EQ(run.Inputs[i].A, inputs[i].A) << i;
    EXPECT_EQ(run.Inputs[i].B, inputs[i].B) << i;
  }
  // Firings add up the ticks so far: the move comes at 0, "tick +2" puts key down at 2, and the
  // next tick puts mouse down at 3. Key up and deactivate share that 3, and "tick 7" ends the run
  // at 10.
  EXPECT_EQ(run.Inputs[1].Firing, 2);
  EXPECT_EQ(run.Inputs[2].Firing, 3);
  EXPECT_EQ(run.Firings, 10);
}

TEST(ScriptReaderTest, ABadCommandHasTheSameMessageInARunAsInAScript) {
  const std::string header = "# glimdra-run 1\nseed 7\nstart\nset SoundOn false\n";
  for (const char* line :
       {"key down", "key sideways 39", "key up 2147483648", "mouse click 1 2", "mouse move 1 2 3", "tick -1",
        "tick +-1", "tick 1x", "tick 1 2", "deactivate now"}) {
    ScriptCommand command;
    std::string scriptError, runError;
    ASSERT_EQ(ParseScriptLine(line, IsRunSetting, command, scriptError), LineKind::Malformed) << line;
    RecordedRun run;
    EXPECT_FALSE(ParseRecordedRun(header + line + "\n", run, runError)) << line;
    // The expected text is taken from the script reader rather than written out, so the messages
    // may be reworded as long as both readers agree.
    EXPECT_EQ(runError, "line 5: " + scriptError) << line;
  }
  // The seed's too, in the header.
  std::string scriptError, runError;
  ScriptCommand command;
  RecordedRun run;
  ASSERT_EQ(ParseScriptLine("seed -1", IsRunSetting, command, scriptError), LineKind::Malformed);
  EXPECT_FALSE(ParseRecordedRun("# glimdra-run 1\nseed -1\n", run, runError));
  EXPECT_EQ(runError, "line 2: " + scriptError);
}

}  // namespace
}  // namespace glimdra
