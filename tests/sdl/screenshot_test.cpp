/*
 * Pins the file name a screenshot gets from a fixed calendar time.
 */
#include "sdl/screenshot.h"

#include <gtest/gtest.h>

namespace glimdra::sdl {
namespace {

TEST(ScreenshotTest, FileNameCarriesDateAndTime) {
  std::tm when{};
  when.tm_year = 2024 - 1900;
  // Months count from 0, so 1 gives 02.
  when.tm_mon = 1;
  when.tm_mday = 9;
  when.tm_hour = 7;
  when.tm_min = 5;
  when.tm_sec = 3;
  EXPECT_EQ(ScreenshotFileName(when), "glimdra-2024-02-09-070503.png");
}

}  // namespace
}  // namespace glimdra::sdl
