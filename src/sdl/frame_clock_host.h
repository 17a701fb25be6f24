// The frame clock on SDL, for the desktop's loop and the page's alike: the
// high-resolution counter, SDL's event queue and wait, and the screen's tick
// and present.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>

#include "app/frame_clock.h"

namespace glimdra {
class LoopScreen;
}

namespace glimdra::sdl {

class EventRouter;
class GameWindow;

class SdlFrameClockHost final : public FrameClockHost {
 public:
  SdlFrameClockHost(GameWindow& window, EventRouter& router, LoopScreen& screen);
  ~SdlFrameClockHost() override;
  SdlFrameClockHost(const SdlFrameClockHost&) = delete;
  SdlFrameClockHost& operator=(const SdlFrameClockHost&) = delete;

  uint64_t Now() override;
  void HandleEvents() override;
  bool Ended() override;
  void Present() override;
  void WaitForEvents(uint64_t microseconds) override;
  void WaitPrecisely(uint64_t microseconds) override;
  uint64_t RunTick() override;

  // Told just before every tick starts (the page keeps the times).
  std::function<void()> OnTickStarting;

 private:
  GameWindow& window_;
  EventRouter& router_;
  LoopScreen& screen_;
  std::FILE* tickLog_;
};

}  // namespace glimdra::sdl
