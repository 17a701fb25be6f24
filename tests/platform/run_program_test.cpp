// Running another program: arguments that reach it unchanged whatever they
// hold, its folder, its output and its exit code; and the Windows quoting
// those arguments rely on, checked on every system.
#include "platform/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace glimdra {
namespace {

TEST(WindowsCommandLineTest, QuotesOnlyWhatWouldBeSplitOrLost) {
  struct Case {
    std::string argument, quoted;
  };
  const Case cases[] = {
      {"check", "check"},
      {"C:\\Games\\level.pack", "C:\\Games\\level.pack"},
      {"", "\"\""},
      {"My Levels\\a.pack", "\"My Levels\\a.pack\""},
      {"tab\there", "\"tab\there\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},                  // a\"b: the backslash doubled, the quote escaped
      {"C:\\My Levels\\", "\"C:\\My Levels\\\\\""},  // a trailing backslash must not eat the quote
      {"x\\\\ y", "\"x\\\\ y\""},                    // backslashes not before a quote stay as they are
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteWindowsArgument(c.argument), c.quoted) << c.argument;
  EXPECT_EQ(WindowsCommandLine("C:\\Program Files\\glimdra-levels.exe", {"check", "a b"}),
            "\"C:\\Program Files\\glimdra-levels.exe\" check \"a b\"");
}

class RunProgramTest : public ::testing::Test {
 protected:
  // The helper is built beside this test, whose folder is the one it starts in.
  const std::string helper = (std::filesystem::current_path() / ProgramFileName("print_arguments")).string();
};

// The program starts in this one's folder: what it should work in, it is told.
TEST_F(RunProgramTest, ArgumentsArriveUnchangedInThisFolder) {
  ASSERT_TRUE(IsProgramFile(helper)) << helper;
  const std::vector<std::string> arguments = {"check",        "",
                                              "two words",    "say \"hi\"",
                                              "a\\\"b",       "trailing\\",
                                              "space then\\", "tab\there",
                                              "x\\\\ y",      "$HOME;`id`|&<>*?%PATH%^"};
  std::vector<std::string> withExit = arguments;
  withExit.insert(withExit.end(), {"--exit", "3"});
  const ProgramRun run = RunProgram(helper, withExit);
  std::string expected = std::filesystem::current_path().filename().string() + "\n";
  for (const std::string& argument : arguments) expected += argument + "\n";
  EXPECT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Output, expected);  // and nothing of its standard error
  EXPECT_EQ(run.Error, "");
}

// More output than a pipe holds: reading must go on while the program runs.
TEST_F(RunProgramTest, ReadsOutputLargerThanAPipe) {
  const ProgramRun run = RunProgram(helper, {"--lines", "20000"});
  EXPECT_TRUE(run.Exited);
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 20001);
  EXPECT_NE(run.Output.find("\nline 19999\n"), std::string::npos);
}

TEST_F(RunProgramTest, AMissingProgramIsNoRun) {
  testing::TempFolder temp;
  const std::string missing = temp.At(ProgramFileName("no-such-program"));
  EXPECT_FALSE(IsProgramFile(missing));
  EXPECT_FALSE(IsProgramFile(temp.Path()));
  const ProgramRun noProgram = RunProgram(missing, {});
  EXPECT_TRUE(noProgram.Output.empty());
  EXPECT_FALSE(noProgram.Exited && noProgram.ExitCode == 0);
  // It says which program could not start, and why.
  EXPECT_EQ(noProgram.Error.rfind("cannot start '" + missing + "': ", 0), 0u) << noProgram.Error;
#ifndef _WIN32
  EXPECT_EQ(noProgram.Error, "cannot start '" + missing + "': No such file or directory");
#endif
}

#ifndef _WIN32
// Files that are there but are no programs: the system's own reason is kept.
TEST_F(RunProgramTest, AFileThatIsNoProgramSaysWhy) {
  testing::TempFolder temp;
  const struct {
    const char* name;
    std::filesystem::perms permissions;
    const char* reason;
  } cases[] = {
      {"plain.txt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
       "Permission denied"},  // no one may run it, not even root
      {"garbage.bin", std::filesystem::perms::owner_all, "Exec format error"},
  };
  for (const auto& c : cases) {
    temp.WriteFile(c.name, {'\x7f', 'n', 'o', 'p', 'e'});
    const std::string path = temp.At(c.name);
    std::filesystem::permissions(path, c.permissions);
    const ProgramRun run = RunProgram(path, {});
    EXPECT_EQ(run.Error, "cannot start '" + path + "': " + c.reason);
    EXPECT_TRUE(run.Output.empty());
  }
}
#endif

}  // namespace
}  // namespace glimdra
