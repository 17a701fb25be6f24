// glimdra-replay [--levels FILE] [SCRIPT]: plays the game headless from a
// script and prints what happens as JSON lines; with --levels, the game plays
// that level pack instead of the built-in levels.
// glimdra-replay [--levels FILE] --verify RUN checks a recorded run against
// its summary.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "gamedata/level_pack_file.h"
#include "platform/posix_calls.h"
#include "replay_engine.h"
#include "run_verify.h"

int main(int argc, char** argv) {
  glimdra::UseBinaryStandardOutput();
  std::ios::sync_with_stdio(false);
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout
        << "usage: glimdra-replay [--levels FILE] [SCRIPT] | glimdra-replay [--levels FILE] --verify RUN\n"
           "Plays the game headless from SCRIPT (standard input when none or '-') and prints\n"
           "what happens as JSON lines; --levels plays that level pack instead of the built-in\n"
           "levels; --verify checks a recorded run against its summary.\n";
    return 0;
  }
  int first = 1;
  if (argc >= 3 && std::string(argv[1]) == "--levels") {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(argv[2], report);
    std::cerr << report;
    if (!loaded) return 1;
    first = 3;
  }
  const int rest = argc - first;
  if (rest == 2 && std::string(argv[first]) == "--verify") {
    const char* runPath = argv[first + 1];
    std::ifstream in(runPath, std::ios::binary);
    if (!in) {
      std::cerr << "glimdra-replay: cannot read " << runPath << '\n';
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return glimdra::replay::VerifyRun(text.str(), runPath, std::cout, std::cerr);
  }
  if (rest > 1 || (rest == 1 && std::string(argv[first]) == "--verify")) {
    std::cerr
        << "usage: glimdra-replay [--levels FILE] [SCRIPT] | glimdra-replay [--levels FILE] --verify RUN\n";
    return 1;
  }
  const std::string path = rest == 1 ? argv[first] : "-";
  glimdra::replay::ReplayEngine engine(std::cout);
  if (path == "-") return engine.RunScript(std::cin, std::cerr);
  std::ifstream script(path);
  if (!script) {
    std::cerr << "glimdra-replay: cannot read " << path << '\n';
    return 1;
  }
  return engine.RunScript(script, std::cerr);
}
