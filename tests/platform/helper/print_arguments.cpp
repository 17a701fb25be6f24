// A program for the tests of RunProgram: prints its folder and then each
// argument on a line of its own, or many lines after "--lines N", a word on
// standard error, and ends with the code after "--exit" (default 0).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/posix_calls.h"

int main(int argc, char** argv) {
  glimdra::UseBinaryStandardOutput();
  int code = 0;
  std::printf("%s\n", std::filesystem::current_path().filename().string().c_str());
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--exit") == 0 && i + 1 < argc) {
      code = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--lines") == 0 && i + 1 < argc) {
      for (int n = std::atoi(argv[++i]), line = 0; line < n; ++line) std::printf("line %d\n", line);
    } else {
      std::printf("%s\n", argv[i]);
    }
  }
  std::fprintf(stderr, "standard error\n");
  return code;
}
