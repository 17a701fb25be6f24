#include "editor/level_checker.h"

#include <filesystem>
#include <system_error>

#include "base/problem_report.h"
#include "gamedata/level_pack_file.h"
#include "platform/posix_calls.h"
#include "platform/run_program.h"

namespace glimdra::editor {

namespace {

constexpr const char* CheckSeconds = "10";

}  // namespace

std::string CheckLevelWithProgram(const LevelText& level, const std::string& programFolder) {
  // Built or installed, the tool sits beside the game.
  const std::string tool = programFolder + ProgramFileName("glimdra-levels");
  if (!IsProgramFile(tool)) {
    ReportProblem("no checker at '" + tool + "'");
    return "The checker glimdra-levels is not installed beside the game";
  }
  // It drives a whole game of its own and keeps no file of it; the level
  // goes to it in a folder of its own.
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  std::string pattern = (error ? std::filesystem::path(".") : temp).string() + "/glimdra-check-XXXXXX";
  if (!mkdtemp(pattern.data())) return "The checker found no folder to work in";
  const std::string folder = pattern;
  const std::string pack = folder + "/level.pack";
  std::string saveError;
  if (!SaveLevelPackFile(pack, {level}, saveError)) {
    rmdir(folder.c_str());
    return saveError;
  }
  const ProgramRun run = RunProgram(tool, {"check", pack, "--max-seconds", CheckSeconds});
  unlink(pack.c_str());
  rmdir(folder.c_str());
  if (!run.Error.empty()) ReportProblem(run.Error);
  if (!run.Exited || run.ExitCode < 0 || run.ExitCode > 2 || run.Output.empty())
    return "The checker glimdra-levels could not be run";
  // "1 Name: route, 26 ticks, score 10411": the level's own number is not 1.
  const size_t colon = run.Output.find(": ");
  std::string verdict = colon == std::string::npos ? run.Output : run.Output.substr(colon + 2);
  // Windows ends the checker's lines with "\r\n".
  while (!verdict.empty() && (verdict.back() == '\n' || verdict.back() == '\r')) verdict.pop_back();
  return verdict;
}

}  // namespace glimdra::editor
