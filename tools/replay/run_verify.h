// glimdra-replay --verify FILE: replays a recorded run without a display and
// checks its final state against the run's own summary.
#pragma once
#include <iosfwd>
#include <string>

namespace glimdra::replay {

// --verify's answers: the run ended as its summary says; it did not; it
// could not be checked (a file that cannot be read, levels that do not load,
// a run beyond the limits or beyond the processor time); or its summary
// compares nothing (none at all, or `{}`), so that nothing was checked.
// How long --verify may work on one run unless told otherwise: a game of
// several hours verifies in a few seconds, and a run at every limit of the
// format (MaxRunFirings of play) in about half a minute on an optimised
// build; a sanitizer build is many times slower.
constexpr double DefaultVerifySeconds = 60;

enum VerifyStatus : int { Verified = 0, Differs = 1, NotChecked = 2, NothingToCompare = 3 };

// Plays the run on its own levels (for a version 1 run, the pack in
// `levelsPath` when given) and prints the final state line on `out`.
// Returns Verified when every field of the run's summary matches the
// summary of the replayed game, Differs when one does not (the first is
// named on `err`), NothingToCompare for a summary without fields or none,
// NotChecked when the run cannot be read, its levels cannot be used, or
// playing it takes more than `maxSeconds` of processor time (told on `err`
// with how far it came). The settings file is read but never written.
int VerifyRun(const std::string& text, const std::string& name, const std::string& levelsPath,
              std::ostream& out, std::ostream& err, double maxSeconds = DefaultVerifySeconds);

}  // namespace glimdra::replay
