// glimdra-replay [SCRIPT]: plays the game headless from a script and prints
// what happens as JSON lines. glimdra-replay --verify RUN checks a recorded
// run against its summary.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "replay_engine.h"
#include "run_verify.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc == 3 && std::string(argv[1]) == "--verify") {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
      std::cerr << "glimdra-replay: cannot read " << argv[2] << '\n';
      return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return glimdra::replay::VerifyRun(text.str(), argv[2], std::cout, std::cerr);
  }
  if (argc > 2 || (argc == 2 && std::string(argv[1]) == "--verify")) {
    std::cerr << "usage: glimdra-replay [SCRIPT] | glimdra-replay --verify RUN\n";
    return 1;
  }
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
