#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/posix_calls.h"

namespace glimdra {

namespace {

std::string Failure(const char* what, const std::string& path, int error) {
  return std::string(what) + " '" + path + "': " + std::strerror(error);
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool PathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsLink(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

bool MakeFolder(const std::string& path, int mode, std::string& error) {
  if (mkdir(path.c_str(), mode) == 0) return true;
  // EEXIST also answers a file in the folder's place. A name stat cannot
  // look at ("C:" on Windows) is taken for the folder it claims to be.
  const int why = errno;
  struct stat info {};
  if (why == EEXIST && (stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))) return true;
  error = Failure("cannot make the folder", path, why);
  return false;
}

bool MakeFolders(const std::string& path, int mode, std::string& error) {
  // From the top down; the first slash of an absolute path starts no folder.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && !MakeFolder(part, mode, error)) return false;
    if (slash == std::string::npos) return true;
  }
}

std::string ResolvedPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path resolved =
      std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  return error ? path : resolved.string();
}

FileRead ReadWholeFile(const std::string& path) {
  FileRead read;
  const std::unique_ptr<std::FILE, CloseFile> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    read.Missing = errno == ENOENT;
    read.Error = Failure("cannot read", path, errno);
    return read;
  }
  char buffer[65536];
  for (;;) {
    const size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
    read.Bytes.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  if (std::ferror(file.get())) {
    read.Error = Failure("cannot read", path, errno);
    return read;
  }
  read.Ok = true;
  return read;
}

bool EmptyFile(std::FILE* file, const std::string& name, std::string& error) {
  if (std::fflush(file) == 0 && ftruncate(fileno(file), 0) == 0) return true;
  error = Failure("cannot empty", name, errno);
  return false;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

bool SameFolderAs(const std::string& file, const std::string& folder) {
  std::string parent = std::filesystem::path(file).parent_path().string();
  if (parent.empty()) parent = ".";
  return SameFile(parent, folder);
}

bool IsPlainFileName(const std::string& name) {
  constexpr size_t MaxLength = 200;
  if (name.empty() || name.size() > MaxLength || name == "." || name == "..") return false;
  for (const char ch : name)
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

}  // namespace glimdra
