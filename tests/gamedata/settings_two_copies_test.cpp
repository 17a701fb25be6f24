// Two copies of the game saving winners into one settings file at the same
// time: every winner good enough for the table is in it at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/run_program.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

TEST(SettingsTwoCopiesTest, TwoCopiesSavingAtOnceLoseNoWinner) {
  const std::string helper = (fs::current_path() / ProgramFileName("save_winners")).string();
  testing::TempFolder folder;
  const fs::path data = fs::path(folder.Path()) / "DATA";
  fs::create_directory(data);
  constexpr int Count = 150;
  ProgramRun runs[2];
  std::thread copies[2];
  const char* names[2] = {"even", "odd"};
  for (int parity = 0; parity < 2; ++parity) {
    copies[parity] = std::thread([&, parity] {
      runs[parity] =
          RunProgram(helper, {folder.Path(), names[parity], std::to_string(Count), std::to_string(parity)});
    });
  }
  for (std::thread& copy : copies) copy.join();
  for (const ProgramRun& run : runs) {
    ASSERT_TRUE(run.Error.empty()) << run.Error;
    ASSERT_TRUE(run.Exited);
    EXPECT_EQ(run.ExitCode, 0);
  }
  // The best nine of both copies' winners: scores 200000 + 2 * k + parity,
  // k = 0..Count-1, the last ones given by entries whose (i * 37) % Count
  // is highest.
  std::vector<std::string> expected;
  for (int k = Count - 1; static_cast<int>(expected.size()) < 9; --k) {
    for (int parity = 1; parity >= 0 && expected.size() < 9; --parity) {
      int i = 0;
      while ((i * 37) % Count != k) ++i;
      expected.push_back(std::to_string(200000 + 2 * k + parity) + " " + names[parity] + std::to_string(i));
    }
  }
  // Read back by a third copy that adds nothing.
  const ProgramRun reader = RunProgram(helper, {folder.Path(), "none", "0", "0"});
  ASSERT_TRUE(reader.Exited) << reader.Error;
  std::vector<std::string> table;
  std::istringstream lines(reader.Output);
  for (std::string line; std::getline(lines, line);) table.push_back(line);
  EXPECT_EQ(table, expected);
  // Nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace glimdra
