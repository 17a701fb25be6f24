// The recorded-run reader on its own: what it refuses, with the line named,
// and the names of the Best Players travelling as single words.
#include <gtest/gtest.h>

#include "app/recorded_run.h"
#include "app/run_start.h"

namespace glimdra {
namespace {

const std::string Header = "# glimdra-run 1\nseed 7\nstart\nset SoundOn true\n";

TEST(RunFormatTest, ReadsInputsAtTheirFirings) {
  RecordedRun run;
  std::string error;
  ASSERT_TRUE(ParseRecordedRun(
      Header + "mouse move 3 4\n\ttick\t+5 \nkey down 39\ntick\nkey up 39\ndeactivate\ntick 2\n"
               "# summary {\"tick\":8,\"Score\":-5}\n",
      run, error))
      << error;
  EXPECT_EQ(run.Seed, 7u);
  ASSERT_EQ(run.Settings.size(), 1u);
  ASSERT_EQ(run.Inputs.size(), 4u);
  EXPECT_EQ(run.Inputs[0].Kind, RunInputKind::MouseMove);
  EXPECT_EQ(run.Inputs[0].Firing, 0);
  EXPECT_EQ(run.Inputs[1].Firing, 5);
  EXPECT_EQ(run.Inputs[2].Kind, RunInputKind::KeyUp);
  EXPECT_EQ(run.Inputs[2].Firing, 6);
  EXPECT_EQ(run.Inputs[3].Kind, RunInputKind::Deactivate);
  EXPECT_EQ(run.Firings, 8);
  ASSERT_TRUE(run.HasSummary);
  EXPECT_EQ(*FindJsonField(run.Summary, "Score"), "-5");
}

TEST(RunFormatTest, RefusesWhatItCannotReproduceNamingTheLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 0: not a recorded run"},
      {"seed 1\nstart\n", "line 1: not a recorded run"},
      {"# a replay script\nseed 1\n", "line 1: not a recorded run"},
      {"# glimdra-run 2\nseed 1\n", "line 1: the run has version 2"},
      {Header + "quit\n", "line 5: a recorded run has no command quit"},
      {Header + "set Score 100\n", "line 5: set takes"},
      {Header + "set WinnerScore11 100\n", "line 5: set takes"},
      {Header + "set WinnerName1 %4\n", "line 5: set takes"},
      {Header + "tick 1\nset SoundOn false\n", "line 6: settings belong before"},
      {Header + "seed 3\n", "line 5: the seed must come first"},
      {"# glimdra-run 1\ntick 3\n", "line 2: start must come before tick"},
      {Header + "key down\n", "line 5: key takes"},
      {Header + "key down 99999999999\n", "line 5: key takes"},
      {Header + "mouse click 1 2\n", "line 5: mouse takes"},
      {Header + "tick -1\n", "line 5: tick takes"},
      {Header + "tick +-1\n", "line 5: tick takes"},
      {Header + "tick 1x\n", "line 5: tick takes"},
      {Header + "key up 2147483648\n", "line 5: key takes"},
      {Header + "mouse move 1 2 3 4 5\n", "line 5: mouse takes"},
      {Header + std::string("key down 3\0009\n", 14), "line 5: a control character"},
      {Header + "# summary {\"tick\":\n", "line 5: the summary is not"},
      {Header + "# summary {}\ntick\n", "line 6: a command after the summary"},
  };
  for (const auto& [text, message] : cases) {
    RecordedRun run;
    std::string error;
    EXPECT_FALSE(ParseRecordedRun(text, run, error)) << text;
    EXPECT_EQ(error.rfind(message, 0), 0u) << text << "\n -> " << error;
  }
}

TEST(RunFormatTest, NamesTravelAsSingleWordsAndComeBackExactly) {
  const std::string names[] = {"", "Captain John", "100%", "-", "tab\there", std::string("\0\xff", 2), "%"};
  for (const std::string& name : names) {
    const std::string word = EncodeRunName(name);
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(word.find_first_of(" \t\n"), std::string::npos) << word;
    std::string back;
    ASSERT_TRUE(DecodeRunName(word, back)) << word;
    EXPECT_EQ(back, name);
  }
  std::string ignored;
  for (const char* bad : {"", "%4", "%zz", "a%", "two words"})
    EXPECT_FALSE(DecodeRunName(bad, ignored)) << bad;
}

}  // namespace
}  // namespace glimdra
