// glimdra-replay [--levels FILE] [SCRIPT]: plays the game headless from a
// script and prints what happens as JSON lines; with --levels, the game plays
// that level pack instead of the built-in levels.
#include <fstream>
#include <iostream>
#include <string>

#include "gamedata/level_pack_file.h"
#include "replay_engine.h"

int main(int argc, char** argv) {
  int first = 1;
  if (argc >= 3 && std::string(argv[1]) == "--levels") {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(argv[2], report);
    std::cerr << report;
    if (!loaded) return 1;
    first = 3;
  }
  if (argc - first > 1) {
    std::cerr << "usage: glimdra-replay [--levels FILE] [SCRIPT]\n";
    return 1;
  }
  std::ios::sync_with_stdio(false);
  const std::string path = argc - first == 1 ? argv[first] : "-";
  glimdra::replay::ReplayEngine engine(std::cout);
  if (path == "-") return engine.RunScript(std::cin, std::cerr);
  std::ifstream script(path);
  if (!script) {
    std::cerr << "glimdra-replay: cannot read " << path << '\n';
    return 1;
  }
  return engine.RunScript(script, std::cerr);
}
