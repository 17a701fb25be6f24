#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace glimdra {
namespace {

// A host on a clock that moves only when the host says so: a tick takes
// `work` microseconds of the game's own drawing, then shows `presents`
// pictures of which each blocks `present` microseconds, like a present that
// waits for a 60 Hz display.
struct FakeHost final : FrameClockHost {
  uint64_t now = 1000000;
  uint64_t work = 0;
  int presents = 0;
  uint64_t present = 0;
  std::deque<uint64_t> eventTimes;  // when input arrives, ascending
  std::vector<uint64_t> tickStarts, waits, preciseWaits;
  int eventsHandled = 0;

  uint64_t Now() override { return now; }
  void HandleEvents() override {
    while (!eventTimes.empty() && eventTimes.front() <= now) {
      eventTimes.pop_front();
      ++eventsHandled;
    }
  }
  bool Ended() override { return false; }
  void Present() override { ++presentsOutsideTicks; }
  void WaitForEvents(uint64_t microseconds) override {
    waits.push_back(microseconds);
    if (!eventTimes.empty() && eventTimes.front() < now + microseconds) {
      now = std::max(now, eventTimes.front());
      return;
    }
    now += microseconds;
  }
  void WaitPrecisely(uint64_t microseconds) override {
    preciseWaits.push_back(microseconds);
    now += microseconds;
  }
  uint64_t RunTick() override {
    tickStarts.push_back(now);
    now += work;
    for (int i = 0; i < presents; ++i) now += present;
    return presents > 0 ? present : 0;
  }
  int presentsOutsideTicks = 0;
};

// The desktop's driver: a step, then the wait until the next one.
template <typename Host>
void Drive(FrameClock& clock, Host& host, const std::vector<uint64_t>& tickStarts, size_t ticks) {
  for (int guard = 0; guard < 100000; ++guard) {
    clock.Step(host);
    if (tickStarts.size() >= ticks) return;
    clock.WaitForNextStep(host);
  }
}

// Runs the clock until `ticks` ticks have started; the periods between them.
std::vector<uint64_t> Periods(FakeHost& host, size_t ticks) {
  FrameClock clock(host.now);
  Drive(clock, host, host.tickStarts, ticks);
  std::vector<uint64_t> periods;
  for (size_t i = 1; i < host.tickStarts.size(); ++i)
    periods.push_back(host.tickStarts[i] - host.tickStarts[i - 1]);
  return periods;
}

TEST(FrameClockTest, PeriodIsTheIntervalPlusTheGamesOwnWorkButNotThePresent) {
  struct Case {
    const char* name;
    uint64_t work;
    int presents;
    uint64_t present;
    uint64_t period;
  };
  const Case cases[] = {
      {"title, nothing drawn", 0, 0, 0, 50000},
      {"menu on a 60 Hz display", 14, 1, 16000, 50014},
      {"play on a 60 Hz display", 1000, 1, 16000, 51000},
      {"play where the present is quick", 1000, 1, 300, 51000},
      // Only the tick's last picture is the way to the display; the earlier
      // repaints of a dissolve or slide are the transition itself.
      {"dissolve, 16 repaints", 600, 16, 16000, 600 + 15 * 16000 + 50000},
      {"level slide, 89 pictures", 3800, 89, 16000, 3800 + 88 * 16000 + 50000},
      // Slow ticks delay the next one and never queue up.
      {"a slow tick", 80000, 1, 16000, 80000 + 50000},
      {"a present slower than the interval", 1000, 1, 70000, 71000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeHost host;
    host.work = c.work;
    host.presents = c.presents;
    host.present = c.present;
    const uint64_t start = host.now;
    const std::vector<uint64_t> periods = Periods(host, 6);
    ASSERT_EQ(host.tickStarts.size(), 6u);
    EXPECT_EQ(host.tickStarts[0], start + 50000);
    EXPECT_EQ(periods, std::vector<uint64_t>(5, c.period));
  }
}

TEST(FrameClockTest, IdleGameSleepsInOneEventWaitThenPreciselyUntilTheTickIsDue) {
  FakeHost host;
  host.work = 1000;
  host.presents = 1;
  host.present = 16000;
  Periods(host, 4);
  // Before the first tick and after each: one event wait that ends 3 ms
  // early, then one precise sleep; no spinning, no short polls.
  EXPECT_EQ(host.waits, (std::vector<uint64_t>{47000, 31000, 31000, 31000}));
  EXPECT_EQ(host.preciseWaits, (std::vector<uint64_t>{3000, 3000, 3000, 3000}));
}

TEST(FrameClockTest, ALateEventWaitLeavesOnlyWhatIsLeftToTheSleep) {
  // A window system that wakes 2.5 ms late out of its event wait.
  struct LateHost final : FrameClockHost {
    FakeHost inner;
    uint64_t Now() override { return inner.Now(); }
    void HandleEvents() override { inner.HandleEvents(); }
    bool Ended() override { return false; }
    void Present() override {}
    void WaitForEvents(uint64_t microseconds) override {
      inner.WaitForEvents(microseconds);
      inner.now += 2500;
    }
    void WaitPrecisely(uint64_t microseconds) override { inner.WaitPrecisely(microseconds); }
    uint64_t RunTick() override { return inner.RunTick(); }
  } host;
  host.inner.work = 200;
  FrameClock clock(host.Now());
  Drive(clock, host, host.inner.tickStarts, 4);
  ASSERT_EQ(host.inner.tickStarts.size(), 4u);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(host.inner.tickStarts[i] - host.inner.tickStarts[i - 1], 50200u);
  EXPECT_EQ(host.inner.preciseWaits, (std::vector<uint64_t>(4, 500)));
}

TEST(FrameClockTest, InputDuringTheWaitNeitherDelaysNorHastensTheTick) {
  FakeHost host;
  host.work = 500;
  host.presents = 1;
  host.present = 16000;
  const uint64_t start = host.now;
  // The one at 49,999 comes in the precise sleep and is handled by the step
  // that runs the first tick, before it.
  host.eventTimes = {start + 1, start + 20000, start + 20000, start + 49999, start + 50000 + 30000};
  const std::vector<uint64_t> periods = Periods(host, 4);
  EXPECT_EQ(host.eventsHandled, 5);
  EXPECT_EQ(host.tickStarts[0], start + 50000);
  EXPECT_EQ(periods, std::vector<uint64_t>(3, 50500));
}

TEST(FrameClockTest, AStepCalledFromAnAnimationCallbackNeverWaits) {
  // A page calls the step about every 16.7 ms and sleeps nowhere: input is
  // handled and the picture presented in every step, the tick in the first
  // step at or after it is due.
  FakeHost host;
  host.work = 1000;
  const uint64_t start = host.now;
  host.eventTimes = {start + 5000, start + 70000};
  FrameClock clock(host.now);
  int steps = 0;
  for (; host.now < start + 1000000; host.now += 16667, ++steps) clock.Step(host);
  EXPECT_TRUE(host.waits.empty());
  EXPECT_TRUE(host.preciseWaits.empty());
  EXPECT_EQ(host.eventsHandled, 2);
  EXPECT_EQ(host.presentsOutsideTicks, steps);
  ASSERT_GE(host.tickStarts.size(), 15u);
  EXPECT_EQ(host.tickStarts[0], start + 3 * 16667);
  for (size_t i = 1; i < host.tickStarts.size(); ++i) {
    EXPECT_GE(host.tickStarts[i] - host.tickStarts[i - 1], 51000u);
    EXPECT_LT(host.tickStarts[i] - host.tickStarts[i - 1], 51000u + 16667);
  }
}

TEST(FrameClockTest, InputThatEndsTheProgramRunsNoFurtherTick) {
  struct EndingHost final : FrameClockHost {
    FakeHost inner;
    uint64_t Now() override { return inner.Now(); }
    void HandleEvents() override { inner.HandleEvents(); }
    bool Ended() override { return inner.eventsHandled > 0; }
    void Present() override { inner.Present(); }
    void WaitForEvents(uint64_t microseconds) override { inner.WaitForEvents(microseconds); }
    void WaitPrecisely(uint64_t microseconds) override { inner.WaitPrecisely(microseconds); }
    uint64_t RunTick() override { return inner.RunTick(); }
  } host;
  host.inner.eventTimes = {host.inner.now + 50000};
  FrameClock clock(host.Now());
  host.inner.now += 50000;  // the tick is due and the closing input has come
  clock.Step(host);
  EXPECT_EQ(host.inner.eventsHandled, 1);
  EXPECT_TRUE(host.inner.tickStarts.empty());
  EXPECT_EQ(host.inner.presentsOutsideTicks, 0);
}

}  // namespace
}  // namespace glimdra
