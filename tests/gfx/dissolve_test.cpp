// The dissolve: its order and the four passes.
#include "gfx/dissolve.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"
#include "base/window_host.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

class DissolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAllModules();
    BuildDissolveOrder();
  }
  void TearDown() override { testing::ResetAllModules(); }
};

TEST_F(DissolveTest, OrderIsOneCycleOverEveryBlock) {
  const auto& order = GLEFX.DissolveOrder;
  std::vector<int> seen(DissolveBlocks, 0);
  for (int32_t i = 1; i <= DissolveBlocks; ++i) {
    ASSERT_GE(order[i], 0);
    ASSERT_LT(order[i], DissolveBlocks);
    ++seen[order[i]];
    EXPECT_NE(order[i], i - 1) << "fixed point at " << i;
  }
  for (int v = 0; v < DissolveBlocks; ++v) ASSERT_EQ(seen[v], 1) << v;
  // Position i holds block i - 1 at the start; follow where each goes.
  int32_t position = 1, length = 0;
  do {
    position = order[position] + 1;
    ++length;
  } while (position != 1 && length <= DissolveBlocks);
  EXPECT_EQ(length, DissolveBlocks);
}

TEST_F(DissolveTest, OrderComesFromTheGeneratorStartState) {
  const auto first = GLEFX.DissolveOrder;
  RandSeed = 0;
  BuildDissolveOrder();
  EXPECT_EQ(GLEFX.DissolveOrder, first);
  RandSeed = 12345;
  BuildDissolveOrder();
  EXPECT_NE(GLEFX.DissolveOrder, first);
  // The first exchange takes position 1 to 64000 - Random(63999).
  RandSeed = 0;
  const int32_t j = DissolveBlocks - Random(DissolveBlocks - 1);
  EXPECT_EQ(first[1], j - 1);
}

// Keeps a copy of the destination at every repaint.
class SnapshotHost final : public WindowHost {
 public:
  explicit SnapshotHost(const Surface& watched) : watched_(watched) {}
  void Repaint() override { snapshots.push_back(watched_); }
  void Terminate() override {}
  void Minimise() override {}
  std::vector<Surface> snapshots;

 private:
  const Surface& watched_;
};

TEST_F(DissolveTest, PassesFillTheBlocksCornerByCorner) {
  Surface source(640, 400), destination(640, 400);
  std::fill(source.Pixels.begin(), source.Pixels.end(), 9);
  std::fill(destination.Pixels.begin(), destination.Pixels.end(), 1);
  SnapshotHost host(destination);
  SetHost(&host);
  Dissolve(source, destination);
  ASSERT_EQ(host.snapshots.size(), 16u);
  EXPECT_EQ(destination.Pixels, source.Pixels);

  // After the first 16000 steps: the top-left pixel of exactly the first
  // 16000 blocks of the order.
  const Surface& first = host.snapshots[0];
  std::vector<bool> early(DissolveBlocks, false);
  for (int32_t k = 1; k <= 16000; ++k) early[GLEFX.DissolveOrder[k]] = true;
  int copied = 0;
  for (int32_t y = 0; y < 400; ++y)
    for (int32_t x = 0; x < 640; ++x) {
      const bool fromSource = first.Row(y)[x] == 9;
      copied += fromSource;
      const bool expected = x % 2 == 0 && y % 2 == 0 && early[(y / 2) * 320 + x / 2];
      if (fromSource != expected) ADD_FAILURE() << "pixel " << x << "," << y;
    }
  EXPECT_EQ(copied, 16000);

  // After each whole pass: which corners of every block come from the source.
  const bool corners[4][2][2] = {
      {{true, false}, {false, false}},  // [pass][row in block][column in block]
      {{true, false}, {false, true}},
      {{true, false}, {true, true}},
      {{true, true}, {true, true}},
  };
  for (int pass = 0; pass < 4; ++pass) {
    const Surface& after = host.snapshots[static_cast<size_t>(4 * pass + 3)];
    int wrong = 0;
    for (int32_t y = 0; y < 400; ++y)
      for (int32_t x = 0; x < 640; ++x) wrong += (after.Row(y)[x] == 9) != corners[pass][y % 2][x % 2];
    EXPECT_EQ(wrong, 0) << "after pass " << pass + 1;
  }
}

TEST_F(DissolveTest, SamePictureChangesNothingAndStillRepaintsSixteenTimes) {
  Surface source(640, 400);
  for (size_t i = 0; i < source.Pixels.size(); ++i) source.Pixels[i] = static_cast<uint8_t>(i * 7);
  Surface destination = source;
  testing::CountingHost host;
  SetHost(&host);
  Dissolve(source, destination);
  EXPECT_EQ(host.repaints, 16);
  EXPECT_EQ(destination.Pixels, source.Pixels);
  // Key value 0 is copied like any other.
  Surface black(640, 400);
  Dissolve(black, destination);
  EXPECT_EQ(destination.Pixels, black.Pixels);
  EXPECT_EQ(host.repaints, 32);
}

// Surfaces of other sizes than the screen's: each pixel inside both comes
// from the same place of the source, whatever the two row lengths; the rest
// of the destination is left alone.
TEST_F(DissolveTest, SurfacesOfOtherSizesMeetOnlyWhereBothHavePixels) {
  struct Sizes {
    int32_t sourceWidth, sourceHeight, destinationWidth, destinationHeight;
  };
  for (const Sizes& c :
       {Sizes{641, 403, 640, 400}, Sizes{640, 400, 700, 410}, Sizes{100, 30, 37, 50}, Sizes{0, 0, 64, 8}}) {
    SCOPED_TRACE(::testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " onto "
                                      << c.destinationWidth << "x" << c.destinationHeight);
    Surface source(c.sourceWidth, c.sourceHeight), destination(c.destinationWidth, c.destinationHeight);
    for (size_t i = 0; i < source.Pixels.size(); ++i) source.Pixels[i] = static_cast<uint8_t>(1 + i % 251);
    std::fill(destination.Pixels.begin(), destination.Pixels.end(), 255);
    testing::CountingHost host;
    SetHost(&host);
    Dissolve(source, destination);
    EXPECT_EQ(host.repaints, 16);
    int32_t wrong = 0;
    for (int32_t y = 0; y < c.destinationHeight; ++y)
      for (int32_t x = 0; x < c.destinationWidth; ++x) {
        const bool inside = x < c.sourceWidth && y < c.sourceHeight;
        wrong += destination.Row(y)[x] != (inside ? source.Row(y)[x] : 255);
      }
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
}  // namespace glimdra
