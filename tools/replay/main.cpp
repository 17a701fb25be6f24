// glimdra-replay [SCRIPT]: plays the game headless from a script and prints
// what happens as JSON lines.
#include <fstream>
#include <iostream>
#include <string>

#include "replay_engine.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: glimdra-replay [SCRIPT]\n";
    return 1;
  }
  std::ios::sync_with_stdio(false);
  const std::string path = argc == 2 ? argv[1] : "-";
  glimdra::replay::ReplayEngine engine(std::cout);
  if (path == "-") return engine.RunScript(std::cin, std::cerr);
  std::ifstream script(path);
  if (!script) {
    std::cerr << "glimdra-replay: cannot read " << path << '\n';
    return 1;
  }
  return engine.RunScript(script, std::cerr);
}
