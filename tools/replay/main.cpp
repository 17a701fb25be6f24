// glimdra-replay [--levels FILE] [--save-settings] [--out DIR] [SCRIPT]:
// plays the game headless from a script and prints what happens as JSON
// lines; with --levels, the game plays that level pack instead of the
// built-in levels.
// glimdra-replay [--levels FILE] [--max-seconds S] --verify RUN checks a
// recorded run against its summary.
//
// Exit status, as for every program of the game: 0 success (the script
// played, the run verified), 1 what the program is there to find (a run
// that differs from its summary), 2 anything else (a bad command line, a
// file that cannot be read or written, a bad script line, a pack that does
// not load, a run beyond the limits); --verify also 3 for a run with nothing
// to compare (no summary, or an empty one), which is not verified.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "app/recorded_run.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/settings.h"
#include "platform/files.h"
#include "platform/posix_calls.h"
#include "replay_command_line.h"
#include "replay_engine.h"
#include "run_verify.h"

namespace {

constexpr int Failed = 2;

int BadCommandLine(const std::string& error) {
  std::cerr << "glimdra-replay: " << error << '\n' << glimdra::replay::ReplayUsage();
  return Failed;
}

int Help() {
  std::cout << glimdra::replay::ReplayUsage()
            << "Plays the game headless from SCRIPT (standard input when none or '-') and prints\n"
               "what happens as JSON lines; --levels plays that level pack instead of the built-in\n"
               "levels. The Best Players table and sound switch are read from DATA/ and kept in\n"
               "memory; --save-settings saves them there as the game does. The pictures of\n"
               "'screen NAME' go into the current folder, or into DIR with --out DIR.\n"
               "--verify checks a recorded run against its summary, for at most S seconds of\n"
               "processor time (default 60).\n"
               "Exit status: 0 played or verified, 1 the run differs from its summary, 2 anything\n"
               "else (a bad command line, a file that cannot be read or written, a bad line),\n"
               "3 the run has nothing to compare.\n";
  return 0;
}

int Verify(const glimdra::replay::ReplayCommandLine& line) {
  std::string text, error;
  if (!glimdra::ReadRunFile(line.VerifyRun, text, error)) {
    std::cerr << "glimdra-replay: " << error << '\n';
    return Failed;
  }
  return glimdra::replay::VerifyRun(text, line.VerifyRun, line.LevelsFile, std::cout, std::cerr,
                                    line.MaxSeconds);
}

// A script is the tester's, not the player's: unless asked, the table it
// plays with stays in memory and the files in DATA/ stay as they were.
int PlayScript(const glimdra::replay::ReplayCommandLine& line) {
  if (!line.LevelsFile.empty()) {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(line.LevelsFile, report);
    std::cerr << report;
    if (!loaded) return Failed;
  }
  if (!line.PictureFolder.empty() && !glimdra::IsFolder(line.PictureFolder)) {
    std::cerr << "glimdra-replay: --out '" << line.PictureFolder << "' is no folder\n";
    return Failed;
  }
  glimdra::SetSettingsFileWritable(line.SaveSettings);
  glimdra::replay::ReplayEngine engine(std::cout);
  engine.SetPictureFolder(line.PictureFolder);
  if (line.Script == "-") return engine.RunScript(std::cin, std::cerr);
  // A folder opens as a stream that reads nothing: an empty script that
  // would pass for one played without a fault.
  errno = 0;
  std::ifstream script(line.Script, std::ios::binary);
  const int why = glimdra::IsFolder(line.Script) ? EISDIR : errno;
  if (!script || why == EISDIR) {
    std::cerr << "glimdra-replay: cannot read '" << line.Script << "'"
              << (why ? std::string(": ") + std::strerror(why) : std::string()) << '\n';
    return Failed;
  }
  return engine.RunScript(script, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  glimdra::UseBinaryStandardOutput();
  std::ios::sync_with_stdio(false);
  glimdra::replay::ReplayCommandLine line;
  std::string error;
  if (!glimdra::replay::ParseReplayCommandLine(argc, argv, line, error)) return BadCommandLine(error);
  if (line.Help) return Help();
  return line.VerifyRun.empty() ? PlayScript(line) : Verify(line);
}
