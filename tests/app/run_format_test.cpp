// The recorded-run reader on its own: what it refuses, with the line named,
// and the names of the Best Players travelling as single words.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/recorded_run.h"
#include "app/run_start.h"
#include "base/problem_report.h"
#include "support/test_support.h"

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
      {"# glimdra-run 3\nseed 1\n", "line 1: the run has version 3"},
      {"# glimdra-run 2\n# pack x\nseed 1\n", "line 2: pack lines follow the levels line"},
      {"# glimdra-run 2\n# levels a.pack\nseed 1\n# pack x\n", "line 4: pack lines follow the levels line"},
      {"# glimdra-run 2\n# levels a.pack\n# levels b.pack\n", "line 3: the levels line comes once"},
      {"# glimdra-run 2\n# levels a.pack\n# pack 50%\n", "line 3: a pack line with a byte"},
      {"# glimdra-run 2\n# levels a.pack\nseed 1\nstart\n", "line 4: the levels line has no pack"},
      // A bare "# pack" is an empty line of the pack; a pack of nothing else is none.
      {"# glimdra-run 2\n# levels a.pack\n# pack\nseed 1\nstart\n", "line 5: the levels line has no pack"},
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

// A pack's text travels in its run line by line and comes back byte for
// byte: spaces (a last one escaped, for editors that trim lines), tabs, CR
// of Windows line ends, '%', bytes above '~' and an empty last line.
TEST(RunFormatTest, APackTravelsInItsRunExactly) {
  const std::string texts[] = {"name \"Two islands\"\nrow  a%b \n", "x\ty\r\n\xe9\n\n", "no end"};
  for (const std::string& text : texts) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
      RunWriter writer(file, "the tests");
      writer.Begin(7, {}, RunPack{"my levels.pack", text});
    }
    std::string written;
    std::rewind(file);
    for (int ch; (ch = std::fgetc(file)) != EOF;) written += static_cast<char>(ch);
    std::fclose(file);
    EXPECT_EQ(written.find_first_of("\t\r"), std::string::npos) << written;
    RecordedRun run;
    std::string error;
    ASSERT_TRUE(ParseRecordedRun(written, run, error)) << error << "\n" << written;
    EXPECT_EQ(run.Version, 2);
    EXPECT_EQ(run.Pack.Name, "my levels.pack");
    EXPECT_EQ(run.Pack.Text, text) << written;
  }
  // In a version 1 run such lines were comments for people.
  RecordedRun run;
  std::string error;
  ASSERT_TRUE(ParseRecordedRun("# glimdra-run 1\n# pack x\n# levels y\nseed 1\nstart\n", run, error))
      << error;
  EXPECT_EQ(run.Version, 1);
  EXPECT_TRUE(run.Pack == RunPack{});
}

// A disk that fills: the first line that fails is told at once with the
// file's name and the reason (and whether a game was cut short), and only
// once however much the game goes on to send. Room for a few hundred bytes
// stands for a disk that fills during the header or during the game.
TEST(RunFormatTest, AFailedWriteIsToldAtOnceAndOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "no memory streams here";
#else
  const struct {
    size_t Room;
    bool CutsAGameShort;
  } cases[] = {{100, false}, {400, true}};
  for (const auto& c : cases) {
    std::vector<char> disk(c.Room);
    std::FILE* file = fmemopen(disk.data(), disk.size(), "w");
    ASSERT_NE(file, nullptr);
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::vector<std::string> told;
    SetProblemListener([&told](const std::string& problem) { told.push_back(problem); });
    {
      RunWriter writer(file, "the tests", "full.run");
      writer.Begin(7, {{"SoundOn", "true"}});
      EXPECT_EQ(writer.Failed(), !c.CutsAGameShort) << c.Room;
      RunInput input;
      for (input.Firing = 1; input.Firing < 100; ++input.Firing) writer.Input(input);
      writer.Finish(100, {{"tick", "100"}});
      EXPECT_TRUE(writer.Failed()) << c.Room;
    }
    SetProblemListener(nullptr);
    std::fclose(file);
    ASSERT_EQ(told.size(), 1u) << c.Room;
    EXPECT_NE(told[0].find("'full.run'"), std::string::npos) << told[0];
    EXPECT_EQ(told[0].find("the rest of this run is not recorded") != std::string::npos, c.CutsAGameShort)
        << told[0];
  }
#endif
}

// The limits end a hostile run at the line that crosses them, before any of
// it is played; a run right at the limit still reads.
TEST(RunFormatTest, RefusesRunsBeyondItsLimits) {
  const std::string longest = std::to_string(MaxRunFirings);
  const struct {
    std::string Body;
    bool Reads;
  } cases[] = {
      {"tick " + longest + "\n", true},
      {"tick " + std::to_string(MaxRunFirings + 1) + "\n", false},
      {"tick " + longest + "\ntick\n", false},
      {"tick 4611686018427387900\n", false},
      {"tick 9223372036854775807\ntick 9223372036854775807\n", false},
  };
  for (const auto& c : cases) {
    RecordedRun run;
    std::string error;
    EXPECT_EQ(ParseRecordedRun(Header + c.Body, run, error), c.Reads) << c.Body << error;
    if (!c.Reads) {
      EXPECT_NE(error.find("longer than"), std::string::npos) << error;
    }
  }
  RecordedRun run;
  std::string error;
  std::string many = Header;
  for (int64_t i = 0; i <= MaxRunLines; ++i) many += '\n';
  EXPECT_FALSE(ParseRecordedRun(many, run, error));
  EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

// A file larger than any run is refused at the byte limit; an endless
// device or a missing file is refused with its reason.
TEST(RunFormatTest, ReadingStopsAtTheByteLimit) {
  testing::TempFolder folder;
  folder.WriteFile("huge.run", {});
  std::filesystem::resize_file("huge.run", MaxRunBytes + 1);  // sparse: takes no disk
  std::string text, error;
  EXPECT_FALSE(ReadRunFile("huge.run", text, error));
  EXPECT_EQ(error, "'huge.run' is larger than " + std::to_string(MaxRunBytes) + " bytes, more than any run");
  const struct {
    const char* path;
    const char* error;
  } refused[] = {
#ifndef _WIN32
      {"/dev/zero", "cannot read '/dev/zero': not a regular file"},
#endif
      {"no/such.run", "cannot read 'no/such.run': No such file or directory"}};
  for (const auto& r : refused) {
    EXPECT_FALSE(ReadRunFile(r.path, text, error)) << r.path;
    EXPECT_EQ(error, r.error);
  }
}

}  // namespace
}  // namespace glimdra
