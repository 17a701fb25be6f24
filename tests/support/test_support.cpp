/*
 * Runs a test inside a scratch folder by changing the working directory of the whole process, and
 * finds the build folder through an environment variable. Nested folders must therefore end in
 * reverse order.
 */
#include "support/test_support.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/posix_calls.h"

namespace glimdra::testing {

TempFolder::TempFolder() {
  char buffer[4096];
  previous_ = getcwd(buffer, sizeof buffer) ? buffer : ".";
  std::string pattern = (std::filesystem::temp_directory_path() / "glimdra-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
  if (chdir(path_.c_str()) != 0) std::abort();
}

TempFolder::~TempFolder() {
  if (chdir(previous_.c_str()) != 0) std::abort();
  // With an error code, remove_all reports failure without throwing from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path full = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(full.parent_path());
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string BuildDir() {
  const char* dir = std::getenv("GLIMDRA_BUILD_DIR");
  return dir ? dir : ".";
}

}  // namespace glimdra::testing
