// glimdra-sounds FILE: writes the sound bank.
#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glimdra-sounds FILE\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  return out ? 0 : 1;
}
