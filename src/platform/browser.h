// The game's side of the web page it runs in: scheduling the next step of
// the frame loop, keeping written files in the browser's storage, telling
// the page what the player must see. Built only for the page; the page's
// own script (the shell and its pre-script) answers these calls.
#pragma once
#include <cstdint>
#include <string>

namespace glimdra::browser {

// Makes new files as an ordinary system would (umask 022): Emscripten's
// own mask starts at 0777, which leaves every new file with no permissions
// at all, and the browser's storage then cannot copy it.
void UseOrdinaryFileModes();

// Runs `step` once, `microseconds` from now (0: as soon as the browser has
// handled what is waiting). A step scheduled earlier and not yet run is
// dropped: there is only ever one next step.
void ScheduleStep(uint64_t microseconds, void (*step)());

// The value of `name` in the page's address (?name=value): true when the
// address holds the name at all, with `value` empty for a bare ?name.
bool PageParameter(const std::string& name, std::string& value);

// Notes the start of a tick where the page's tick log wants it.
void NoteTickStarting();

// Brings the browser's storage up to date after `path` was written.
void KeepFiles(const std::string& path);

// A line the player must see: on the page and in the console.
void TellProblem(const std::string& line);

// The game's first picture is on the page.
void GameShowing();

// The game has ended itself. `runPath`, when not empty, is a recorded run
// to offer as a download.
void GameEnded(const std::string& runPath);

}  // namespace glimdra::browser
