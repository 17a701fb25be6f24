/*
 * Turns a picture into text and checks it against a stored file, or rewrites that file when the
 * environment asks for it.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace glimdra::testing {

std::string PictureAsText(const Surface& picture, int32_t firstRow, int32_t rows) {
  std::string text;
  char hex[3];
  for (int32_t y = firstRow; y < firstRow + rows; ++y) {
    for (int32_t x = 0; x < picture.Width; ++x) {
      std::snprintf(hex, sizeof hex, "%02x", picture.Row(y)[x]);
      text += hex;
    }
    text += '\n';
  }
  return text;
}

void ExpectGolden(const std::string& fileName, const std::string& actual) {
  // The golden folder is found from this source's path as the compiler was given it.
  const std::string here = __FILE__;
  const std::string path = here.substr(0, here.rfind('/')) + "/../golden/" + fileName;
  const char* regenerate = std::getenv("GLIMDRA_REGENERATE");
  if (regenerate && std::string(regenerate) == "1") {
    std::ofstream(path, std::ios::trunc) << actual;
    // Skipping returns at once, so a rewrite is not counted as a passed comparison.
    GTEST_SKIP() << "rewrote " << path;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "missing " << path << "; create it with GLIMDRA_REGENERATE=1";
  std::stringstream expected;
  expected << in.rdbuf();
  // EXPECT_EQ would print the texts themselves on a failure.
  EXPECT_TRUE(expected.str() == actual) << "the picture differs from " << path;
}

}  // namespace glimdra::testing
