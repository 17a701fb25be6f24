// glimdra-replay's command line, read before anything else happens, so that
// a mistyped option is told as such and never taken for a script's name.
#pragma once
#include <string>

#include "run_verify.h"

namespace glimdra::replay {

constexpr double MaxVerifySeconds = 86400;

struct ReplayCommandLine {
  bool Help = false;
  std::string LevelsFile;                    // --levels FILE
  std::string VerifyRun;                     // --verify RUN
  std::string Script = "-";                  // SCRIPT; "-" is standard input
  bool SaveSettings = false;                 // --save-settings
  std::string PictureFolder;                 // --out DIR
  double MaxSeconds = DefaultVerifySeconds;  // --max-seconds S, with --verify
};

// The usage lines, printed by --help and after a bad command line.
const char* ReplayUsage();

// Reads the arguments after the program's name. False with `error` (one
// line naming the argument: an unknown option, a missing value, a second
// script) for anything else.
bool ParseReplayCommandLine(int argc, const char* const* argv, ReplayCommandLine& line, std::string& error);

}  // namespace glimdra::replay
