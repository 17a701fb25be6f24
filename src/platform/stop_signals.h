// Ending the game when the system asks: SIGTERM (a logout, `kill`, a
// service manager) and SIGINT (Ctrl+C in the terminal that started it).
// The message loop sees the request and ends the game as if its window were
// closed; the game never ignores one.
#pragma once

namespace glimdra {

// Takes SIGTERM and SIGINT from here on, to be seen by StopSignalCaught().
// Called before SDL starts: SDL then leaves them to us. Should the loop not
// come round to look within a few seconds (a call that does not return), or
// should a second signal come, the process ends at once, as without a
// handler.
void CatchStopSignals();

// Whether one of those signals has come since CatchStopSignals().
bool StopSignalCaught();

}  // namespace glimdra
