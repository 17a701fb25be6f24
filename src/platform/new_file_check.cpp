/*
 * Judges by the folder alone, without touching the file: links in the path are followed first,
 * then the folder they lead to must exist, be a folder and admit new entries.
 */
#include "platform/new_file_check.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/atomic_file.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace glimdra {

bool CanMakeFile(const std::string& path, std::string& error) {
  std::string target;
  if (!FollowLinks(path, target, error)) {
    error = std::strerror(errno);
    return false;
  }
  std::string folder = std::filesystem::path(target).parent_path().string();
  // A bare name such as "one.cfg" has an empty parent, which names no folder to look up.
  if (folder.empty()) folder = ".";
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(folder, failure);
  if (!std::filesystem::exists(status)) {
    error = std::strerror(ENOENT);
    return false;
  }
  if (!std::filesystem::is_directory(status)) {
    error = std::strerror(ENOTDIR);
    return false;
  }
#ifndef _WIN32
  // Windows folders have no such permission to ask about.
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    // A new entry takes both write and search permission, so lacking either one ends here.
    error = std::strerror(errno);
    return false;
  }
#endif
  return true;
}

}  // namespace glimdra
