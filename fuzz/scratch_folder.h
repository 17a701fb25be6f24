// A scratch folder for a fuzzer that must give the game a folder of its
// own: made once, memory-backed where possible, and removed when the process
// ends. The game is handed it as its folder; the current folder stays.
#pragma once
#include <unistd.h>  // mkdtemp

#include <cstdlib>
#include <filesystem>
#include <string>

namespace glimdra::fuzzing {

inline std::string MakeScratchFolder() {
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
  if (!mkdtemp(pattern.data())) std::abort();
  remover.path = pattern;
  return pattern;
}

}  // namespace glimdra::fuzzing
