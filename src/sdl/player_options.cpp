/*
 * Turns the options file into settings and key bindings; whatever cannot be used is reported as a
 * problem and the rest still goes through.
 */
#include "sdl/player_options.h"

#include <vector>

#include "base/problem_report.h"

namespace glimdra::sdl {

PlayerOptions ReadPlayerOptions(const std::string& path, bool& keep) {
  std::string text, error;
  keep = ReadOptionsFile(path, text, error);
  if (!keep) ReportProblem(error + "; options changed in this run are not remembered");
  std::vector<std::string> problems;
  // Parsed even after a failed read, so the caller gets a PlayerOptions either way and only `keep`
  // tells the two apart.
  PlayerOptions options = ReadOptionsText(text, problems);
  for (const std::string& problem : problems) ReportProblem(path + ": " + problem);
  return options;
}

// A later choice for the same key replaces the earlier one unreported; a key taken from play is
// reported but stays bound.
KeyBindings BindKeys(const PlayerOptions& options, const std::string& path) {
  KeyBindings bindings;
  for (const KeyChoice& choice : options.Keys) {
    std::string why;
    if (!bindings.Bind(choice.GameKey, choice.KeyName, why))
      ReportProblem(path + ": line " + std::to_string(choice.Line) + ": " + why + "; the line is skipped");
    else if (KeyBindings::TakesAKeyOfPlay(choice.GameKey, choice.KeyName))
      ReportProblem(path + ": line " + std::to_string(choice.Line) + ": " + choice.KeyName +
                    " is already a key of maze play; there it now acts as " + choice.GameKey +
                    " (elsewhere it keeps its meaning)");
  }
  return bindings;
}

}  // namespace glimdra::sdl
