// The mixer device: a sound card that cannot be opened is told in one line
// naming the driver and SDL's reason, and the game goes on silent.
#include "sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/problem_report.h"
#include "platform/posix_calls.h"

namespace glimdra {
namespace {

TEST(MixerAudioTest, AFailedOpenIsToldAndLeavesTheDeviceSilent) {
  const char* const before = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = before ? before : "";
  std::vector<std::string> problems;
  SetProblemListener([&problems](const std::string& problem) { problems.push_back(problem); });
  const struct {
    const char* driver;
    bool opens;
  } cases[] = {{"dummy", true}, {"no-such-driver", false}};
  for (const auto& c : cases) {
    problems.clear();
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    MixerAudioDevice device;
    EXPECT_EQ(device.IsOpen(), c.opens) << c.driver;
    if (c.opens) {
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    const std::string reason = SDL_GetError();
    EXPECT_FALSE(reason.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "cannot open the audio device '" + std::string(c.driver) + "' (" + reason +
                               "); the game goes on without sound");
    device.Prepare(0, {1, 2, 3});
    device.Start(0, false);
    EXPECT_FALSE(device.IsPlaying());
  }
  SetProblemListener(nullptr);
  if (before)
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace glimdra
