// glimdra-replay [--data DIR] [--levels FILE] [SCRIPT]: plays the game
// headless from a script and prints what happens as JSON lines; with
// --levels, the game plays that level pack instead of the built-in levels.
// glimdra-replay [--data DIR] [--levels FILE] --verify RUN checks a recorded
// run against its summary. The game's files are those of DIR/DATA, or of
// DATA in the current folder without --data.
#include <fstream>
#include <iostream>
#include <string>

#include "app/recorded_run.h"
#include "gamedata/level_pack_file.h"
#include "platform/files.h"
#include "platform/posix_calls.h"
#include "replay_engine.h"
#include "run_verify.h"

namespace {

constexpr const char* UsageLine =
    "usage: glimdra-replay [--data DIR] [--levels FILE] [SCRIPT]\n"
    "       glimdra-replay [--data DIR] [--levels FILE] --verify RUN\n";

}  // namespace

int main(int argc, char** argv) {
  glimdra::UseBinaryStandardOutput();
  std::ios::sync_with_stdio(false);
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << UsageLine
              << "Plays the game headless from SCRIPT (standard input when none or '-') and prints\n"
                 "what happens as JSON lines; --levels plays that level pack instead of the built-in\n"
                 "levels; --verify checks a recorded run against its summary. The game's files are\n"
                 "in DIR/DATA (--data), else in DATA in the current folder.\n";
    return 0;
  }
  // --data comes first: the folder holding the DATA the game reads and writes.
  glimdra::GameFolders folders;
  if (argc >= 3 && std::string(argv[1]) == "--data") {
    folders.Data = argv[2];
    if (!glimdra::IsFolder(folders.Data + "/DATA")) {
      std::cerr << "glimdra-replay: --data '" << folders.Data << "' holds no DATA folder\n";
      return 2;
    }
    argv += 2;
    argc -= 2;
  }
  // --verify answers 0 (the run matches), 1 (it differs) and 2 for anything
  // else, so that a script checking runs never takes a broken command line
  // or a pack that does not load for a run that differs.
  bool verify = false;
  for (int i = 1; i < argc; ++i) verify = verify || std::string(argv[i]) == "--verify";
  const int failed = verify ? 2 : 1;
  int first = 1;
  std::string levelsPath;
  if (argc >= 3 && std::string(argv[1]) == "--levels" && verify) {
    levelsPath = argv[2];  // the run says whether it takes them
    first = 3;
  } else if (argc >= 3 && std::string(argv[1]) == "--levels") {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(argv[2], report);
    std::cerr << report;
    if (!loaded) return failed;
    first = 3;
  }
  const int rest = argc - first;
  if (rest == 2 && std::string(argv[first]) == "--verify") {
    const std::string runPath = argv[first + 1];
    std::string text, error;
    if (!glimdra::ReadRunFile(runPath, text, error)) {
      std::cerr << "glimdra-replay: " << error << '\n';
      return 2;
    }
    return glimdra::replay::VerifyRun(text, runPath, levelsPath, folders, std::cout, std::cerr);
  }
  if (rest > 1 || verify) {
    std::cerr << UsageLine;
    return failed;
  }
  const std::string path = rest == 1 ? argv[first] : "-";
  glimdra::replay::ReplayEngine engine(std::cout, folders);
  if (path == "-") return engine.RunScript(std::cin, std::cerr);
  // A folder opens as a stream that reads nothing: an empty script that
  // would pass for one played without a fault.
  std::ifstream script(path);
  if (!script || glimdra::IsFolder(path)) {
    std::cerr << "glimdra-replay: cannot read " << path << '\n';
    return 1;
  }
  return engine.RunScript(script, std::cerr);
}
