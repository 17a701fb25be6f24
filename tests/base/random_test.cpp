#include "base/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace glimdra {
namespace {

// Replays depend on this exact sequence: the seed steps as
// seed * 134775813 + 1 and the result is the high half of seed * n.
TEST(RandomTest, ExactSequenceFromTheUnseededStart) {
  RandSeed = 0;
  std::vector<int32_t> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(Random(1000));
  // Seeds: 1, 134775814, ... each result = (seed * 1000) >> 32.
  EXPECT_EQ(drawn, (std::vector<int32_t>{0, 31, 861, 202, 272, 671}));
  EXPECT_EQ(RandSeed, 2884733762u);
}

TEST(RandomTest, StaysInRangeAndAdvancesForEmptyRanges) {
  RandSeed = 12345;
  for (int i = 0; i < 10000; ++i) {
    const int32_t r = Random(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
  }
  const uint32_t before = RandSeed;
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
  EXPECT_NE(RandSeed, before);
}

}  // namespace
}  // namespace glimdra
