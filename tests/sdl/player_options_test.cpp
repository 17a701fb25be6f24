// The options file as the program reads it at start-up: every fault is told
// through ReportProblem (which the page also listens to), with the file and
// the line, and a file that cannot be read is never rewritten.
#include "sdl/player_options.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/problem_report.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

class PlayerOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SetProblemListener([this](const std::string& problem) { problems_.push_back(problem); });
  }
  void TearDown() override {
    SetProblemListener(nullptr);
    SDL_Quit();
  }
  glimdra::testing::TempFolder folder_;
  std::vector<std::string> problems_;
};

TEST_F(PlayerOptionsTest, EveryFaultIsToldWithTheFileAndItsLine) {
  const std::string path = folder_.Path() + "/glimdra.ini";
  const std::string text = "[window]\nscale = 0\n[keys]\nleft = NoSuchKey\npause = D\n";
  folder_.WriteFile("glimdra.ini", std::vector<uint8_t>(text.begin(), text.end()));
  bool keep = false;
  const PlayerOptions options = ReadPlayerOptions(path, keep);
  EXPECT_TRUE(keep);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_EQ(problems_[0].rfind(path + ": line 2: ", 0), 0u) << problems_[0];
  problems_.clear();
  BindKeys(options, path);
  EXPECT_EQ(problems_,
            (std::vector<std::string>{
                path + ": line 4: unknown key name 'NoSuchKey'; the line is skipped",
                path + ": line 5: D is already a key of maze play; there it now acts as pause (elsewhere "
                       "it keeps its meaning)"}));
}

TEST_F(PlayerOptionsTest, AFileThatCannotBeReadIsToldAndNotKept) {
  folder_.WriteFile("glimdra.ini/inside", {1});  // a folder where the file should be
  const std::string path = folder_.Path() + "/glimdra.ini";
  bool keep = true;
  ReadPlayerOptions(path, keep);
  EXPECT_FALSE(keep);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("'" + path + "'"), std::string::npos) << problems_[0];
  EXPECT_NE(problems_[0].find("; options changed in this run are not remembered"), std::string::npos)
      << problems_[0];
}

}  // namespace
}  // namespace glimdra::sdl
