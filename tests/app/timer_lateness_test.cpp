// How early a late-waking timer is set: by the longest lateness seen lately
// plus a margin, within bounds, a late wake forgotten slowly.
#include "app/timer_lateness.h"

#include <gtest/gtest.h>

namespace glimdra {
namespace {

constexpr uint64_t Due = 1000000;

TEST(TimerLatenessTest, SetsTimersEarlyByTheLongestRecentLatenessWithinBounds) {
  TimerLateness lateness;
  EXPECT_EQ(lateness.Earliness(), 2500u);  // before any wake: a couple of milliseconds

  lateness.Woke(Due, Due + 5000);
  EXPECT_EQ(lateness.Earliness(), 5500u);  // at once, or the next ticks come late too
  lateness.Woke(Due, Due + 1000);
  EXPECT_GE(lateness.Earliness(), 5000u);  // one prompt wake does not forget it
  EXPECT_LT(lateness.Earliness(), 5500u);  // but it fades

  for (int i = 0; i < 100; ++i) lateness.Woke(Due, Due + 100);
  EXPECT_EQ(lateness.Earliness(), TimerLateness::LeastEarlyMicroseconds);

  // A wake before its time (a clock step, a timer that rounds) is not late.
  lateness.Woke(Due, Due - 3000);
  EXPECT_EQ(lateness.Earliness(), TimerLateness::LeastEarlyMicroseconds);

  // A page in the background wakes seconds late; no more than a bounded
  // stretch is ever waited out exactly.
  lateness.Woke(Due, Due + 2000000);
  EXPECT_EQ(lateness.Earliness(), TimerLateness::MostEarlyMicroseconds);
  // and it is forgotten as fast as any other late wake.
  for (int i = 0; i < 40; ++i) lateness.Woke(Due, Due);
  EXPECT_LT(lateness.Earliness(), 2000u + 1000u);
}

}  // namespace
}  // namespace glimdra
