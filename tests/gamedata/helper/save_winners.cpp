// A copy of the game that only saves winners, for the test of two copies
// saving at once: started in a folder with a DATA/ folder, it reads the
// settings file as the game does at start-up, then puts COUNT winners named
// NAME0, NAME1, ... into the table, each saved at once. Their scores are
// 200000 + 2 * ((i * 37) % COUNT) + PARITY, so two copies with parities 0 and
// 1 never give the same score and their best entries come at any time of the
// run. Last it prints the table as the file holds it, "score name" a line.
// Ends with 1 when a save was refused.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/problem_report.h"
#include "gamedata/settings.h"
#include "platform/posix_calls.h"

int main(int argc, char** argv) {
  using namespace glimdra;
  if (argc != 4) {
    std::fprintf(stderr, "usage: save_winners NAME COUNT PARITY\n");
    return 2;
  }
  UseBinaryStandardOutput();
  const std::string name = argv[1];
  const int count = std::atoi(argv[2]);
  const int parity = std::atoi(argv[3]);
  int problems = 0;
  // A wait for the other copy's lock is told too; only a refusal counts.
  SetProblemListener([&problems](const std::string& problem) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    if (problem.rfind("cannot ", 0) == 0) ++problems;
  });
  ReadSettings();
  for (int i = 0; i < count; ++i) {
    Settings.WinnersTable[WinnerEntries] = {name + std::to_string(i),
                                            200000 + 2 * ((i * 37) % count) + parity};
    InsertWinner();
  }
  // The file, not this copy's memory: read it again as the next start would.
  ReadSettings();
  for (int i = 1; i < WinnerEntries; ++i) {
    std::printf("%lld %s\n", static_cast<long long>(Settings.WinnersTable[i].Score),
                Settings.WinnersTable[i].Name.c_str());
  }
  return problems == 0 ? 0 : 1;
}
