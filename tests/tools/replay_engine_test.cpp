// The replay tool's script reader and its answers, without artwork.
#include "replay_engine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/test_support.h"

namespace glimdra::replay {
namespace {

struct ScriptRun {
  int status;
  std::string out;
  std::string err;
};

ScriptRun RunScript(const std::string& script) {
  testing::TempFolder folder;
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = 0;
  {
    ReplayEngine engine(out, folder.Folders());
    status = engine.RunScript(in, err);
  }
  testing::ResetAllModules();
  return {status, out.str(), err.str()};
}

TEST(ReplayScriptTest, MalformedLinesStopTheRunNamingTheLine) {
  const char* const malformed[] = {
      "tick x",        "key sideways 5", "mouse down 1", "hittest 1",   "set NoSuchVariable 1",
      "set Lives abc", "floor 0 5 1",    "item 1 11 2",  "trace maybe", "dance",
      "state now",     "tick -1",        "pixel 1 2 3",  "seed -4",
  };
  for (const char* line : malformed) {
    const ScriptRun run = RunScript(std::string("# comment\n\nstate\n") + line + "\nstate\n");
    EXPECT_EQ(run.status, 1) << line;
    EXPECT_NE(run.err.find("line 4"), std::string::npos) << line << ": " << run.err;
    // The state line before the bad line was printed, the one after was not.
    EXPECT_EQ(run.out.find("\"tick\":0,\"Running\""), run.out.rfind("\"tick\":0,\"Running\"")) << line;
  }
}

TEST(ReplayScriptTest, AMalformedFirstLineDoesNotStartTheGame) {
  // Starting would play the title music and write the settings file.
  const ScriptRun run = RunScript("key sideways 5\nstate\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
}

TEST(ReplayScriptTest, SeedOnlyBeforeEverythingElse) {
  EXPECT_EQ(RunScript("seed 5\nseed 6\nstate\n").status, 0);
  EXPECT_EQ(RunScript("state\nseed 5\n").status, 1);
}

TEST(ReplayScriptTest, AFileThatCannotBeWrittenEndsWithStatus2) {
  const ScriptRun run = RunScript("screen /nonexistent-folder/picture.png\nstate\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 1"), std::string::npos);
}

TEST(ReplayScriptTest, AnswersInTheirJsonForm) {
  const ScriptRun run = RunScript(
      "hittest 500 10\nhittest 581 10\npixel -1 0\nset Lives 7\nset LevelName Far Away\nfloor 3 2 9\n"
      "item 3 2 6\ngrid\nstate\nwinners\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("{\"hittest\":\"caption\"}\n{\"hittest\":\"client\"}\n{\"pixel\":[-1,0,0]}\n"),
            std::string::npos)
      << run.out;
  // Level 1 is loaded at start: rows are printed top to bottom, columns left
  // to right, so (3,2) is the third value of the second row.
  EXPECT_NE(run.out.find("\"Floor\":[[0,1,0,1,0,1,0,1,0,1],[1,0,9,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Items\":[[0,5,0,6,0,5,0,6,0,5],[6,0,6,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Lives\":7,"), std::string::npos);
  EXPECT_NE(run.out.find("\"LevelName\":\"Far Away\","), std::string::npos);
  EXPECT_NE(run.out.find("{\"winners\":[{\"name\":"), std::string::npos);
}

TEST(ReplayScriptTest, TicksAreCountedAndTracedAndQuitEndsTheRun) {
  const ScriptRun run = RunScript("trace on\nkey down 32\ntick 3\ntrace off\ntick\nstate\nquit\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* tick : {"{\"tick\":1,\"Running\"", "{\"tick\":2,\"Running\"", "{\"tick\":3,\"Running\""})
    EXPECT_NE(run.out.find(tick), std::string::npos) << tick;
  EXPECT_NE(run.out.find("{\"tick\":4,\"Running\":true,\"GameState\":2"), std::string::npos)
      << "the fourth tick was not traced but shows in the state";
  EXPECT_EQ(run.out.find("{\"tick\":4,\"Running\""), run.out.rfind("{\"tick\":4,\"Running\""))
      << "nothing runs after quit";
}

}  // namespace
}  // namespace glimdra::replay
