// A scratch folder for a fuzzer that must run the game in a folder of its
// own: made once, memory-backed where possible, entered, and removed when the
// process ends.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace glimdra::fuzzing {

inline void EnterScratchFolder() {
  struct Remover {
    std::string path;
    ~Remover() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static Remover remover;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
  std::string pattern = (base / "glimdra-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) std::abort();
  remover.path = pattern;
}

}  // namespace glimdra::fuzzing
