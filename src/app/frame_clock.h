// The frame clock's schedule, free of any window system: when the next tick
// is due and how long the program may sleep until then.
//
// The loop is one step that never waits: handle the input that has arrived,
// run the tick when it is due, present what changed. The desktop calls the
// step and sleeps between steps; a page's animation callback can call the
// same step without any loop of its own.
//
// The next tick is due one interval after the game's own work of the
// previous tick returned. The time the tick's last picture took to reach the
// display (on a real screen the present waits for the refresh) is not the
// game's work: it is taken off the wait, so a display that syncs to 60 Hz
// does not stretch a 50 ms tick to 66 ms. Ticks never overlap and never
// queue up: a slow tick delays the next one, it does not make two in a row
// to catch up.
//
// The event wait of a window system is coarse (whole milliseconds, and it
// wakes late when the machine is busy), so it is asked to end a little before
// the tick is due and the rest is slept precisely. Input that arrives in that
// last stretch is handled by the step that runs the tick, just before it.
#pragma once
#include <cstdint>

#include "app/form.h"

namespace glimdra {

// What the clock runs on. All times are microseconds of one monotonic
// high-resolution clock.
class FrameClockHost {
 public:
  virtual ~FrameClockHost() = default;
  virtual uint64_t Now() = 0;
  // Handles every event that has arrived; never waits.
  virtual void HandleEvents() = 0;
  // True once the program is ending: the step stops after the input.
  virtual bool Ended() = 0;
  // Runs one tick; returns how long the last picture it showed took to
  // reach the display (0 when it showed none).
  virtual uint64_t RunTick() = 0;
  // Shows what changed outside the tick (the editor's picture).
  virtual void Present() = 0;
  // The desktop's waits between steps. Sleeps until an event arrives, at
  // most `microseconds`, leaving the event to the next step.
  virtual void WaitForEvents(uint64_t microseconds) = 0;
  // Sleeps `microseconds` as exactly as the system allows, events unhandled.
  virtual void WaitPrecisely(uint64_t microseconds) = 0;
};

class FrameClock {
 public:
  static constexpr uint64_t IntervalMicroseconds = uint64_t{TickMilliseconds} * 1000;
  // How much of every wait is left to the precise sleep.
  static constexpr uint64_t PreciseWaitMicroseconds = 3000;

  // The first tick is due one interval after `now`.
  explicit FrameClock(uint64_t now) : due_(now + IntervalMicroseconds) {}

  // One step of the loop: the input that has arrived, the tick when it is
  // due, then the present. Never waits.
  void Step(FrameClockHost& host);

  // The desktop's sleep between two steps: in the event wait until shortly
  // before the tick is due, then precisely for that last stretch.
  void WaitForNextStep(FrameClockHost& host) const;

  // Microseconds from `now` until the next tick; 0 when it is due.
  uint64_t TimeToNextTick(uint64_t now) const { return now >= due_ ? 0 : due_ - now; }

  // A tick returned at `now`, its last picture having taken `showing`
  // microseconds to reach the display.
  void TickReturned(uint64_t now, uint64_t showing);

 private:
  uint64_t due_;
};

}  // namespace glimdra
