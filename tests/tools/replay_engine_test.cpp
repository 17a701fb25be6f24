// The replay tool's script reader and its answers, without artwork.
#include "replay_engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "platform/posix_calls.h"
#include "support/test_support.h"

namespace glimdra::replay {
namespace {

void MakeFolderForTest(const std::string& path) {
  std::string error;
  ASSERT_TRUE(MakeFolder(path, 0755, error)) << error;
}

// In these tests status 0 is a completed run, 1 a line that is malformed or not allowed where it
// stands, and 2 a file that could not be written.
struct ScriptRun {
  int status;
  std::string out;
  std::string err;
};

// Plays `script` in the current folder, pictures going to `pictures`.
ScriptRun RunScriptHere(const std::string& script, const std::string& pictures = "") {
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = 0;
  {
    ReplayEngine engine(out);
    engine.SetPictureFolder(pictures);
    status = engine.RunScript(in, err);
  }
  testing::ResetAllModules();
  return {status, out.str(), err.str()};
}

ScriptRun RunScript(const std::string& script) {
  testing::TempFolder folder;
  return RunScriptHere(script);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ReplayScriptTest, MalformedLinesStopTheRunNamingTheLine) {
  const char* const malformed[] = {
      "tick x",        "key sideways 5", "mouse down 1", "hittest 1",   "set NoSuchVariable 1",
      "set Lives abc", "floor 0 5 1",    "item 1 11 2",  "trace maybe", "dance",
      "state now",     "tick -1",        "pixel 1 2 3",  "seed -4",
  };
  for (const char* line : malformed) {
    const ScriptRun run = RunScript(std::string("# comment\n\nstate\n") + line + "\nstate\n");
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_NE(run.err.find("line 4"), std::string::npos) << line << ": " << run.err;
    // The state line before the bad line was printed, the one after was not.
    EXPECT_EQ(run.out.find("\"tick\":0,\"Running\""), run.out.rfind("\"tick\":0,\"Running\"")) << line;
  }
}

TEST(ReplayScriptTest, AMalformedFirstLineDoesNotStartTheGame) {
  // Starting would play the title music and write the settings file.
  const ScriptRun run = RunScript("key sideways 5\nstate\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
}

TEST(ReplayScriptTest, SeedOnlyBeforeEverythingElse) {
  EXPECT_EQ(RunScript("seed 5\nseed 6\nstate\n").status, 0);
  EXPECT_EQ(RunScript("state\nseed 5\n").status, 2);
}

// A script's pictures are plain names in the folder the command line chose:
// no other folder, no way up, nothing written through a link.
TEST(ReplayScriptTest, PicturesArePlainNamesInTheChosenFolder) {
  testing::TempFolder folder;
  MakeFolderForTest("pictures");
  MakeFolderForTest("elsewhere");
  struct Case {
    const char* line;
    const char* folder;
    int status;
    const char* told;     // in the report
    const char* written;  // the file that must now be there, or none
  };
  const Case cases[] = {
      {"screen title.png", "", 0, "", "title.png"},
      {"backbuffer back.png", "pictures", 0, "", "pictures/back.png"},
      {"screen ../up.png", "pictures", 2, "plain file name", nullptr},
      {"screen elsewhere/in.png", "", 2, "plain file name", nullptr},
      {"screen /tmp/glimdra-replay-test.png", "", 2, "plain file name", nullptr},
      {"screen ..", "", 2, "plain file name", nullptr},
      {"screen a.png", "missing-folder", 2, "cannot save 'missing-folder/a.png': ", nullptr},
  };
  for (const Case& c : cases) {
    const ScriptRun run = RunScriptHere(std::string("state\n") + c.line + "\nstate\n", c.folder);
    EXPECT_EQ(run.status, c.status) << c.line << ": " << run.err;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.line << ": " << run.err;
    if (c.status != 0) {
      EXPECT_NE(run.err.find("line 2: "), std::string::npos) << run.err;
    }
    if (c.written) {
      EXPECT_EQ(FileText(c.written).compare(1, 3, "PNG"), 0) << c.line;
    }
  }
  EXPECT_FALSE(PathExists("up.png"));
  EXPECT_FALSE(PathExists("elsewhere/in.png"));
  EXPECT_FALSE(PathExists("/tmp/glimdra-replay-test.png"));
}

#ifndef _WIN32
TEST(ReplayScriptTest, APictureIsNeverWrittenThroughALink) {
  testing::TempFolder folder;
  folder.WriteFile("mine.txt", {'m', 'i', 'n', 'e'});
  ASSERT_EQ(symlink("mine.txt", folder.At("shot.png").c_str()), 0);
  ASSERT_EQ(symlink("nothing-yet.txt", folder.At("dangling.png").c_str()), 0);
  for (const char* name : {"shot.png", "dangling.png"}) {
    const ScriptRun run = RunScriptHere(std::string("screen ") + name + "\n", folder.Path());
    EXPECT_EQ(run.status, 2) << name;
    EXPECT_NE(run.err.find("it is a link, and pictures are never written through one"), std::string::npos)
        << run.err;
  }
  EXPECT_EQ(FileText(folder.At("mine.txt")), "mine");
  EXPECT_TRUE(IsLink(folder.At("shot.png")));
  EXPECT_FALSE(PathExists(folder.At("nothing-yet.txt")));
}
#endif

// A line without end, as /dev/zero gives, ends the script at the limit
// instead of filling the memory, and is no success.
TEST(ReplayScriptTest, AnEndlessLineEndsTheScript) {
  const ScriptRun run = RunScript("state\n" + std::string(MaxScriptLineBytes + 1, '\0'));
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("line 2: longer than 1048576 bytes"), std::string::npos) << run.err;
  // A last line without its line end is still a line.
  const std::string both = RunScript("state\nstate").out;
  EXPECT_NE(both.find("{\"tick\":0"), both.rfind("{\"tick\":0")) << both;
  EXPECT_EQ(RunScript(std::string(MaxScriptLineBytes - 5, ' ') + "state\n").status, 0);
}

TEST(ReplayScriptTest, AnswersInTheirJsonForm) {
  const ScriptRun run = RunScript(
      "hittest 500 10\nhittest 581 10\npixel -1 0\nset Lives 7\nset LevelName Far Away\nfloor 3 2 9\n"
      "item 3 2 6\ngrid\nstate\nwinners\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // The three answers follow each other directly, in script order. A pixel outside the screen is
  // no error: it answers with its coordinates and the value 0.
  EXPECT_NE(run.out.find("{\"hittest\":\"caption\"}\n{\"hittest\":\"client\"}\n{\"pixel\":[-1,0,0]}\n"),
            std::string::npos)
      << run.out;
  // Level 1 is loaded at start: rows are printed top to bottom, columns left
  // to right, so (3,2) is the third value of the second row.
  EXPECT_NE(run.out.find("\"Floor\":[[0,1,0,1,0,1,0,1,0,1],[1,0,9,"), std::string::npos) << run.out;
  // Column 3, row 2 was set to 6, again the third value of the second row.
  EXPECT_NE(run.out.find("\"Items\":[[0,5,0,6,0,5,0,6,0,5],[6,0,6,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"Lives\":7,"), std::string::npos);
  EXPECT_NE(run.out.find("\"LevelName\":\"Far Away\","), std::string::npos);
  EXPECT_NE(run.out.find("{\"winners\":[{\"name\":"), std::string::npos);
}

TEST(ReplayScriptTest, TicksAreCountedAndTracedAndQuitEndsTheRun) {
  // Tracing covers ticks 1 to 3. The fourth runs untraced, and the state line after quit must not
  // run.
  const ScriptRun run = RunScript("trace on\nkey down 32\ntick 3\ntrace off\ntick\nstate\nquit\nstate\n");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* tick : {"{\"tick\":1,\"Running\"", "{\"tick\":2,\"Running\"", "{\"tick\":3,\"Running\""})
    EXPECT_NE(run.out.find(tick), std::string::npos) << tick;
  EXPECT_NE(run.out.find("{\"tick\":4,\"Running\":true,\"GameState\":2"), std::string::npos)
      << "the fourth tick was not traced but shows in the state";
  // Equal first and last positions mean a single occurrence; the check before has already ruled
  // out none at all.
  EXPECT_EQ(run.out.find("{\"tick\":4,\"Running\""), run.out.rfind("{\"tick\":4,\"Running\""))
      << "nothing runs after quit";
}

}  // namespace
}  // namespace glimdra::replay
