// glimdra-replay's command line: what each form sets, every mistake told in
// words (never taken for a script's name), and the manual page naming every
// option of the usage.
#include "replay_command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace glimdra::replay {
namespace {

// Takes the arguments as a shell user would type them. The vector is passed by value, so putting
// the program name in front, where argv[0] belongs, changes only this copy: {"-"} reaches the
// parser as an argc of 2.
bool Parse(std::vector<const char*> args, ReplayCommandLine& line, std::string& error) {
  args.insert(args.begin(), "glimdra-replay");
  return ParseReplayCommandLine(static_cast<int>(args.size()), args.data(), line, error);
}

TEST(ReplayCommandLineTest, EachFormSetsWhatItSays) {
  // One line and one error serve all the calls below, so each group of expectations describes the
  // state after the call just above it.
  ReplayCommandLine line;
  std::string error;
  ASSERT_TRUE(Parse({}, line, error)) << error;
  EXPECT_EQ(line.Script, "-");
  EXPECT_FALSE(line.SaveSettings);
  EXPECT_EQ(line.MaxSeconds, DefaultVerifySeconds);

  ASSERT_TRUE(Parse({"--out", "pictures", "--levels", "my.pack", "--save-settings", "a.replay"}, line, error))
      << error;
  EXPECT_EQ(line.Script, "a.replay");
  EXPECT_EQ(line.PictureFolder, "pictures");
  EXPECT_EQ(line.LevelsFile, "my.pack");
  EXPECT_TRUE(line.SaveSettings);
  EXPECT_TRUE(line.VerifyRun.empty());

  ASSERT_TRUE(Parse({"--max-seconds", "2.5", "--verify", "game.run"}, line, error)) << error;
  EXPECT_EQ(line.VerifyRun, "game.run");
  // 2.5 has an exact binary form, so plain equality is enough here.
  EXPECT_EQ(line.MaxSeconds, 2.5);
  ASSERT_TRUE(Parse({"-"}, line, error)) << error;
  EXPECT_EQ(line.Script, "-");
}

TEST(ReplayCommandLineTest, MistakesAreToldNotPlayed) {
  // Each error is a piece of the message, not always the whole. The limits are tried at 0 and at
  // 86401, one past the top; "nan" has a row of its own because every ordered comparison with it
  // is false, so a check for too small or too large would let it through.
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-x", "a.replay"}, "unknown option '-x'"},
      {{"--verify"}, "--verify needs a run file"},
      {{"--levels"}, "--levels needs a level pack"},
      {{"--out"}, "--out needs a folder"},
      {{"a.replay", "b.replay"}, "one script at a time, not 'a.replay' and 'b.replay'"},
      {{"--verify", "a.run", "b.run"},
       "--verify takes no script, --out or --save-settings: it writes nothing"},
      {{"--save-settings", "--verify", "a.run"}, "--verify takes no script"},
      {{"--out", "pictures", "--verify", "a.run"}, "--verify takes no script"},
      {{"--max-seconds", "5", "a.replay"}, "--max-seconds goes with --verify"},
      {{"--max-seconds", "0", "--verify", "a.run"}, "--max-seconds must be a number of seconds above 0"},
      {{"--max-seconds", "-1", "--verify", "a.run"}, "not '-1'"},
      {{"--max-seconds", "86401", "--verify", "a.run"}, "at most 86400"},
      {{"--max-seconds", "soon", "--verify", "a.run"}, "not 'soon'"},
      {{"--max-seconds", "nan", "--verify", "a.run"}, "not 'nan'"},
      {{"--max-seconds", "", "--verify", "a.run"}, "not ''"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by one mistake cannot satisfy the next.
    ReplayCommandLine line;
    std::string error;
    EXPECT_FALSE(Parse(c.args, line, error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(ReplayCommandLineTest, TheManualPageNamesEveryOptionOfTheUsage) {
  std::ifstream in(GLIMDRA_SOURCE_DIR "/tools/replay/glimdra-replay.6");
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  // A page that failed to open reads as empty, and stops the test here.
  ASSERT_FALSE(page.empty());
  // Kept in a named string because the regex iterators point into it for the whole loop.
  const std::string usage = ReplayUsage();
  const std::regex option("--[a-z-]+");
  int found = 0;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option); it != std::sregex_iterator();
       ++it) {
    std::string inPage;  // the page writes each '-' as "\-"
    // "--out" is looked up as "\-\-out".
    for (char ch : it->str()) inPage += ch == '-' ? std::string("\\-") : std::string(1, ch);
    EXPECT_NE(page.find(inPage), std::string::npos) << it->str();
    ++found;
  }
  // Without this, a usage text with no matches would pass the loop unchecked. Repeated options
  // count each time.
  EXPECT_GE(found, 5) << usage;
}

}  // namespace
}  // namespace glimdra::replay
