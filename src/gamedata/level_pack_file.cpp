#include "gamedata/level_pack_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "gamedata/levels.h"
#include "platform/posix_calls.h"

namespace glimdra {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

mode_t CreateMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

bool ReadLevelPackFile(const std::string& path, PackReadResult& result, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof(buffer)) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > MaxPackFileSize) {
      error =
          path + ": larger than " + std::to_string(MaxPackFileSize / (1024 * 1024)) + " MB, not a level pack";
      return false;
    }
  }
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  result = ReadLevelPack(text);
  return true;
}

bool LoadLevelPackForPlay(const std::string& path, std::vector<LevelText>& levels, std::string& report) {
  PackReadResult result;
  std::string error;
  if (!ReadLevelPackFile(path, result, error)) {
    report = error + "\n";
    return false;
  }
  report = result.Report(path);
  if (!result.Ok()) return false;
  levels = std::move(result.Levels);
  return true;
}

bool PlayLevelPackFile(const std::string& path, std::string& report) {
  std::vector<LevelText> levels;
  if (!LoadLevelPackForPlay(path, levels, report)) return false;
  UseLevelPack(std::move(levels), PackSettingsFileName(path));
  return true;
}

bool SaveLevelPackFile(const std::string& path, const std::vector<LevelText>& levels, std::string& error) {
  const std::string text = WriteLevelPack(levels);
  std::string temporary = path + ".tmp-XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) {
    error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  bool ok = fchmod(fd, CreateMode()) == 0 && WriteAll(fd, text) && fsync(fd) == 0;
  const int savedErrno = errno;
  ok = (close(fd) == 0) && ok;
  if (!ok || RenameOver(temporary.c_str(), path.c_str()) != 0) {
    error = path + ": cannot be written (" + std::strerror(ok ? errno : savedErrno) + ")";
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace glimdra
