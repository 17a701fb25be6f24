// glimdra-levels: level packs from the command line.
//
//   glimdra-levels export FILE
//       writes the nine built-in levels as a pack, a start for one's own,
//       into a new FILE (one that exists is left alone).
//   glimdra-levels check FILE [--max-seconds S] [--max-memory MB] [--routes DIR]
//       proves each level of the pack winnable with the route finder: one
//       line per level. --routes DIR writes each route found as a replay
//       script (play it with glimdra-replay --levels FILE SCRIPT); DIR is
//       checked before any search.
//
// Run it in the game's folder (beside DATA/), like the replay tool.
// Exit status, as for every program of the game: 0 every level has a route
// (export: written), 1 some level has none or was not decided, 2 anything
// else: a bad command line (told with the usage), a pack that does not load,
// a file that cannot be written.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "base/text_parse.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "pack_check.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/new_file_check.h"

namespace {

constexpr double DefaultSeconds = 30;

constexpr const char* UsageLines =
    "usage: glimdra-levels export FILE\n"
    "       glimdra-levels check FILE [--max-seconds S] [--max-memory MB] [--routes DIR]\n";

constexpr int BadCommandLine = 2;

int Usage() {
  std::cerr << UsageLines;
  return BadCommandLine;
}

// A command line that cannot be used, said in words before the usage.
int Usage(const std::string& why) {
  std::cerr << "glimdra-levels: " << why << "\n";
  return Usage();
}

int Help() {
  std::cout << UsageLines
            << "export writes the nine built-in levels as a pack, a start for one's own, into\n"
               "a new file (it never replaces one).\n"
               "check proves each level of the pack winnable (one line per level) or says why not;\n"
               "--max-seconds caps each level's search (default 30), --max-memory what it keeps\n"
               "at once (default 256 MB); a level that reaches either is not decided. --routes DIR\n"
               "writes each route found as a replay script into the folder DIR, which must exist.\n"
               "Run it in the game's folder.\n"
               "Exit status: 0 every level has a route (export: written), 1 some level has none\n"
               "or was not decided, 2 anything else (a bad command line, a pack that does not\n"
               "load, a file that cannot be written).\n";
  return 0;
}

std::string TwoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A route is saved like every other file of the player's: whole or not at
// all, and never through a link someone left in the folder.
bool WriteRoute(const std::string& folder, const std::string& packPath,
                const glimdra::levels::LevelVerdict& v) {
  const std::string path = folder + "/level_" + TwoDigits(v.level) + ".replay";
  if (glimdra::IsLink(path)) {
    std::cerr << "glimdra-levels: " << path << ": is a link; a route is not written through it\n";
    return false;
  }
  std::string text = "# Level " + std::to_string(v.level) + " (" + v.name + ") of " + packPath +
                     " as a Crack Level game, won in " + std::to_string(v.ticks) + " ticks.\n" +
                     "# Found by glimdra-levels check; play it with: glimdra-replay --levels " + packPath +
                     " " + path + "\n";
  for (const std::string& line : v.script) text += line + "\n";
  text += "state\n";
  std::string error;
  if (!glimdra::ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), error)) {
    std::cerr << "glimdra-levels: " << error << "\n";
    return false;
  }
  return true;
}

// The folder for the routes, looked at before hours of search: it must be
// there and writable.
bool RoutesFolderUsable(const std::string& folder) {
  std::string reason;
  if (!glimdra::IsFolder(folder)) {
    reason = glimdra::PathExists(folder) ? "'" + folder + "' is not a folder"
                                         : "the folder '" + folder + "' does not exist";
  } else if (glimdra::CanMakeFile(folder + "/level_01.replay", reason)) {
    return true;
  } else {
    reason = "the folder '" + folder + "' takes no new file (" + reason + ")";
  }
  std::cerr << "glimdra-levels: --routes: " << reason << "; nothing was checked\n";
  return false;
}

int Check(const std::string& path, double seconds, int32_t megabytes, const std::string& routes) {
  if (!routes.empty() && !RoutesFolderUsable(routes)) return 2;
  std::vector<glimdra::LevelText> levels;
  std::string report;
  const bool loaded = glimdra::LoadLevelPackForPlay(path, levels, report);
  std::cerr << report;
  if (!loaded) return 2;
  glimdra::UseLevelPack(std::move(levels), glimdra::PackSettingsFileName(path));
  // The searches play whole games, winners and all; none is the player's, so
  // no Best Players table is made or changed by a check.
  glimdra::SetSettingsFileWritable(false);
  bool all = true;
  bool written = true;
  for (int32_t level = 1; level <= glimdra::PlayableLevelCount(); ++level) {
    const glimdra::levels::LevelVerdict v = glimdra::levels::CheckLevel(level, seconds, megabytes);
    std::cout << glimdra::levels::VerdictLine(v) << std::endl;
    all = all && v.verdict == glimdra::levels::Verdict::Route;
    if (!routes.empty() && v.verdict == glimdra::levels::Verdict::Route)
      written = WriteRoute(routes, path, v) && written;
  }
  if (!written) return 2;
  return all ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help") return Help();
  if (argc < 2) return Usage("no command: export or check");
  const std::string command = argv[1];
  if (command != "export" && command != "check") return Usage("unknown command '" + command + "'");
  if (argc < 3) return Usage(command + " needs a pack file");
  const std::string path = argv[2];
  if (command == "export") {
    if (argc != 3) return Usage("export takes one file, not '" + std::string(argv[3]) + "' too");
    // A pack of one's own may already have the name: it is never replaced.
    if (glimdra::PathExists(path)) {
      std::cerr << "glimdra-levels: '" << path << "' already exists; export writes a new file only\n";
      return 2;
    }
    std::string error;
    if (!glimdra::SaveLevelPackFile(path, glimdra::BuiltInLevels(), error)) {
      std::cerr << "glimdra-levels: " << error << "\n";
      return 2;
    }
    return 0;
  }
  double seconds = DefaultSeconds;
  int32_t megabytes = glimdra::levels::DefaultMaxMegabytes;
  std::string routes;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--max-seconds" || arg == "--max-memory" || arg == "--routes") && i + 1 >= argc)
      return Usage(arg + " needs a value");
    if (arg == "--max-seconds") {
      const std::string text = argv[++i];
      char* end = nullptr;
      seconds = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !(seconds > 0) || seconds > 86400)
        return Usage("--max-seconds must be a number of seconds above 0 and at most 86400, not '" + text +
                     "'");
    } else if (arg == "--max-memory") {
      const std::string text = argv[++i];
      if (!glimdra::ParseInteger(text, megabytes, 16, 1024 * 1024))
        return Usage("--max-memory must be a whole number of megabytes from 16 to 1048576, not '" + text +
                     "'");
    } else if (arg == "--routes") {
      routes = argv[++i];
    } else {
      return Usage((arg.size() > 1 && arg[0] == '-' ? "unknown option '" : "unexpected argument '") + arg +
                   "'");
    }
  }
  return Check(path, seconds, megabytes, routes);
}
