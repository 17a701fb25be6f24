#include "app/frame_clock.h"

#include <algorithm>

namespace glimdra {

void FrameClock::Step(FrameClockHost& host) {
  host.HandleEvents();
  if (host.Ended()) return;
  if (TimeToNextTick(host.Now()) == 0) {
    const uint64_t showing = host.RunTick();
    TickReturned(host.Now(), showing);
  }
  host.Present();
}

void FrameClock::WaitForNextStep(FrameClockHost& host) const {
  const uint64_t wait = TimeToNextTick(host.Now());
  if (wait > PreciseWaitMicroseconds)
    host.WaitForEvents(wait - PreciseWaitMicroseconds);
  else if (wait > 0)
    host.WaitPrecisely(wait);
}

void FrameClock::TickReturned(uint64_t now, uint64_t showing) {
  // The picture's way to the display counts as waiting already done; a
  // present slower than the whole interval makes the next tick due at once,
  // never earlier than the tick's own return.
  due_ = now + IntervalMicroseconds - std::min(showing, IntervalMicroseconds);
}

}  // namespace glimdra
