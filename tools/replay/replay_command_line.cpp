/*
 * Turns the arguments into one ReplayCommandLine in two passes: a loop takes options in any order,
 * then the combinations are checked once everything has been seen. The first fault ends the parse
 * with false and its reason in `error`, leaving `line` partly filled. Nothing is opened here, so
 * whether a file or folder exists is left to the caller.
 */
#include "replay_command_line.h"

#include <cstdlib>

namespace glimdra::replay {

const char* ReplayUsage() {
  return "usage: glimdra-replay [--levels FILE] [--save-settings] [--out DIR] [SCRIPT]\n"
         "       glimdra-replay [--levels FILE] [--max-seconds S] --verify RUN\n";
}

bool ParseReplayCommandLine(int argc, const char* const* argv, ReplayCommandLine& line, std::string& error) {
  line = {};
  bool haveScript = false, haveVerify = false, haveOut = false, haveSeconds = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves `i` on to the value, so the loop doesn't read it as an option; a value may itself
    // begin with a dash.
    const auto value = [&](std::string& into, const char* what) {
      if (i + 1 >= argc) {
        error = arg + " needs " + what;
        return false;
      }
      into = argv[++i];
      return true;
    };
    if (arg == "--help") {
      line.Help = true;
    } else if (arg == "--save-settings") {
      line.SaveSettings = true;
    } else if (arg == "--levels") {
      if (!value(line.LevelsFile, "a level pack")) return false;
    } else if (arg == "--verify") {
      if (!value(line.VerifyRun, "a run file")) return false;
      haveVerify = true;
    } else if (arg == "--out") {
      if (!value(line.PictureFolder, "a folder")) return false;
      haveOut = true;
    } else if (arg == "--max-seconds") {
      std::string text;
      if (!value(text, "a number of seconds")) return false;
      char* end = nullptr;
      line.MaxSeconds = std::strtod(text.c_str(), &end);
      // "5s" stops at the 's'; `!(x > 0)` also turns away NaN, which `x <= 0` would let through.
      if (text.empty() || *end != '\0' || !(line.MaxSeconds > 0) || line.MaxSeconds > MaxVerifySeconds) {
        error = "--max-seconds must be a number of seconds above 0 and at most 86400, not '" + text + "'";
        return false;
      }
      // Kept apart because the value alone can't tell a given limit from the default.
      haveSeconds = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option '" + arg + "'";
      return false;
    } else if (haveScript) {
      error = "one script at a time, not '" + line.Script + "' and '" + arg + "'";
      return false;
    } else {
      line.Script = arg;
      haveScript = true;
    }
  }
  // Help skips the combination checks, but a bad argument anywhere has already failed.
  if (line.Help) return true;
  if (haveVerify && (haveScript || haveOut || line.SaveSettings)) {
    error = "--verify takes no script, --out or --save-settings: it writes nothing";
    return false;
  }
  // The caller picks verifying by a non-empty VerifyRun, so `--verify ""` would otherwise play a
  // script.
  if (haveVerify && line.VerifyRun.empty()) {
    error = "--verify needs a run file";
    return false;
  }
  if (!haveVerify && haveSeconds) {
    error = "--max-seconds goes with --verify";
    return false;
  }
  if (haveOut && line.PictureFolder.empty()) {
    error = "--out needs a folder";
    return false;
  }
  return true;
}

}  // namespace glimdra::replay
