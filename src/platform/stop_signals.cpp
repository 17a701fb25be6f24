#include "platform/stop_signals.h"

#include <csignal>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace glimdra {

namespace {

// Written by the signal handler, so of the one type it may write; a fact of
// the process, like the handler itself.
volatile std::sig_atomic_t caught = 0;

extern "C" void OnStopSignal(int signal) {
  if (caught) {
    // Asked twice: the default action, which ends the process.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  caught = 1;
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
  // The loop has this long to end the game cleanly before the process ends.
  constexpr unsigned GraceSeconds = 10;
  std::signal(SIGALRM, SIG_DFL);
  alarm(GraceSeconds);
#endif
}

}  // namespace

void CatchStopSignals() {
#ifndef _WIN32
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  // Calls that the signal interrupts go on, so that no library sees EINTR.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
#else
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
#endif
}

bool StopSignalCaught() { return caught != 0; }

}  // namespace glimdra
