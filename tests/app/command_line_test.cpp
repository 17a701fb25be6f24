/*
 * Checks that ParseCommandLine fills a CommandLine from good arguments and refuses bad ones with
 * an error text. Good and bad lines are tables, run row by row with a fresh CommandLine and error,
 * so no row leans on another. The last test holds OptionNames against the usage text and the
 * manual page, so an option added to the list must be described in both.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_support.h"

namespace glimdra {
namespace {

// One accepted line and the fields it must give. An empty optional means the option was not given,
// which differs from false: `--window` sets fullScreen to false, no option leaves it unset.
struct GoodLine {
  std::vector<std::string> args;
  bool help, version;
  std::optional<bool> fullScreen;
  std::optional<int32_t> scale;
  std::string data, record, play;
};

TEST(CommandLineTest, GoodCommandLines) {
  const GoodLine cases[] = {
      {{}, false, false, {}, {}, "", "", ""},
      {{"--help"}, true, false, {}, {}, "", "", ""},
      {{"--version"}, false, true, {}, {}, "", "", ""},
      {{"--fullscreen"}, false, false, true, {}, "", "", ""},
      {{"--fullscreen", "--window"}, false, false, false, {}, "", "", ""},  // the last one wins
      {{"--scale", "3"}, false, false, {}, 3, "", "", ""},
      {{"--scale=16"}, false, false, {}, 16, "", "", ""},
      {{"--scale", "1", "--scale=2"}, false, false, {}, 2, "", "", ""},
      {{"--data", "/srv/glimdra", "--record", "run.txt"},
       false,
       false,
       {},
       {},
       "/srv/glimdra",
       "run.txt",
       ""},
      {{"--play=my run.txt", "--window"}, false, false, false, {}, "", "", "my run.txt"},
      {{"--record", "--scale"}, false, false, {}, {}, "", "--scale", ""},  // a value may look like an option
  };
  for (const GoodLine& c : cases) {
    CommandLine line;
    std::string error;
    // A refused row ends the whole test here, since its fields would mean nothing; the field
    // checks below let the loop go on.
    ASSERT_TRUE(ParseCommandLine(c.args, line, error)) << ::testing::PrintToString(c.args) << ": " << error;
    EXPECT_EQ(line.Help, c.help);
    EXPECT_EQ(line.Version, c.version);
    EXPECT_EQ(line.FullScreen, c.fullScreen);
    EXPECT_EQ(line.Scale, c.scale);
    EXPECT_EQ(line.DataFolder, c.data);
    EXPECT_EQ(line.RecordFile, c.record);
    EXPECT_EQ(line.PlayFile, c.play);
  }
}

TEST(CommandLineTest, LevelPackOptionsTakeTheirFiles) {
  CommandLine line;
  std::string error;
  ASSERT_TRUE(ParseCommandLine({"--levels", "my.pack", "--scale=2"}, line, error)) << error;
  EXPECT_EQ(line.LevelsFile, "my.pack");
  EXPECT_EQ(line.EditFile, "");
  // Parsed into the same object on purpose: LevelsFile still holds "my.pack" from the first call,
  // and the check below wants it emptied.
  ASSERT_TRUE(ParseCommandLine({"--edit=new one.pack"}, line, error)) << error;
  EXPECT_EQ(line.EditFile, "new one.pack");
  EXPECT_EQ(line.LevelsFile, "");
}

TEST(CommandLineTest, BadCommandLinesNameTheCulpritInOneLine) {
  // The second part must occur in the error: the bad argument or value in quotes, or the bare
  // option when its value is missing or empty, not wanted, or it clashes with another. With the
  // good lines, 0 and 17 fix the scale's range at 1 to 16.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"-h"}, "'-h'"},
      {{"game.run"}, "'game.run'"},
      {{"--scale"}, "--scale"},
      {{"--scale", "0"}, "'0'"},
      {{"--scale", "17"}, "'17'"},
      {{"--scale", "2x"}, "'2x'"},
      {{"--scale=-1"}, "'-1'"},
      {{"--scale", ""}, "--scale"},
      {{"--scale", " 2"}, "' 2'"},
      {{"--data"}, "--data"},
      {{"--data="}, "--data"},
      {{"--play="}, "--play"},
      {{"--fullscreen=yes"}, "--fullscreen"},
      {{"--help=1"}, "--help"},
      {{"--record", "a", "--play", "b"}, "--record"},
      {{"--window", "--versions"}, "'--versions'"},
      {{"--levels="}, "--levels"},
      {{"--edit", "a.pack", "--levels", "b.pack"}, "--edit"},
      {{"--edit", "a.pack", "--play", "game.run"}, "--edit"},
  };
  for (const auto& [args, named] : cases) {
    CommandLine line;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, line, error)) << ::testing::PrintToString(args);
    EXPECT_NE(error.find(named), std::string::npos) << ::testing::PrintToString(args) << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

TEST(CommandLineTest, HelpAndManualDescribeEveryOption) {
  std::ifstream page(GLIMDRA_SOURCE_DIR "/src/sdl/desktop/glimdra.6");
  ASSERT_TRUE(page) << "the manual page";
  std::ostringstream text;
  text << page.rdbuf();
  // Troff writes the option's dashes as \-.
  std::string manual = text.str();
  // Each pass shortens the text by one character, so the loop ends; "\-\-scale" becomes "--scale"
  // in two passes.
  for (size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");
  const std::string usage = UsageText();
  // Without a least count, an empty list would pass the loop below unchecked.
  ASSERT_GE(OptionNames().size(), 8u);
  for (const std::string& name : OptionNames()) {
    // The two spaces want the name set apart as in a list; a mention after a single space does not
    // count.
    EXPECT_NE(usage.find("  " + name), std::string::npos) << name << " in --help";
    EXPECT_NE(manual.find(name), std::string::npos) << name << " in glimdra.6";
  }
  EXPECT_NE(manual.find("glimdra.ini"), std::string::npos);
}

}  // namespace
}  // namespace glimdra
