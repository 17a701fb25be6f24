#include "app/edited_pack.h"

#include <filesystem>
#include <system_error>

#include "base/problem_report.h"
#include "base/text_lines.h"
#include "editor/editor_model.h"
#include "gamedata/levels.h"

namespace glimdra {

bool UseEditedPack(const std::string& path) {
  editor::EditorModel model;
  if (!editor::OpenPack(model, path)) {
    // A pack that cannot be split tells every fault, one report each.
    for (size_t pos = 0; pos < model.Status.size();) ReportProblem(std::string(NextLine(model.Status, pos)));
    return false;
  }
  UseLevelPack(model.Levels, PackSettingsFileName(path), EarlierPackSettingsFileName(path));
  return true;
}

std::string AbsolutePath(const std::string& path) {
  // The system's own rule: on Windows a drive letter (C:\levels) or a share
  // (\\server\share) is already absolute, not a name inside the current folder.
  // Two separators start a share there; the library would put it on the
  // current drive.
  const bool share = path.size() > 1 && (path[0] == '\\' || path[0] == '/') && path[1] == path[0];
  if (share || std::filesystem::path(path).is_absolute()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

}  // namespace glimdra
