// What the game needs from the window system, and nothing more. The windowed
// program and the replay tool each install their own host; tests install fakes.
#pragma once

namespace glimdra {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Shows the visible surface (GlimdraForm.Screen) on screen now, before
  // returning. Dissolves and slides call this many times within one tick.
  virtual void Repaint() = 0;
  // Asks the program to end once the current tick or event has returned.
  virtual void Terminate() = 0;
  virtual void Minimise() = 0;
};

// The installed host; a host that does nothing until one is installed.
WindowHost& Host();
void SetHost(WindowHost* host);  // nullptr restores the silent host

}  // namespace glimdra
