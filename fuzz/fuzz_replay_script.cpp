// Feeds arbitrary bytes to the replay tool's script reader, one line at a
// time, as a fresh headless game each run. Runs are kept short: at most 200
// lines, `tick` counts above 200 are skipped, and so is any tick beyond the
// 2000th of a run. The generated DATA/ is
// copied into a temporary folder first; it is found in GLIMDRA_FUZZ_DATA or
// beside the fuzzer (the build folder's DATA/).
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "replay_engine.h"
#include "scratch_folder.h"

namespace {

using glimdra::replay::LineResult;
using glimdra::replay::ReplayEngine;

constexpr size_t MaxLines = 200;
constexpr int64_t MaxTicksPerLine = 200;
constexpr int64_t MaxTicksPerRun = 2000;

class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::filesystem::path DataSource() {
  if (const char* dir = std::getenv("GLIMDRA_FUZZ_DATA")) return dir;
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "DATA";
}

bool PrepareFolder() {
  const std::filesystem::path source = DataSource();
  if (!std::filesystem::is_directory(source)) std::abort();
  glimdra::fuzzing::EnterScratchFolder();
  std::filesystem::copy(source, "DATA", std::filesystem::copy_options::recursive);
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool InRange(const std::string& text, long long low, long long high) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  return end != text.c_str() && *end == '\0' && value >= low && value <= high;
}

// The script line to run instead, or "" to skip it. `set` reaches straight
// into the game's variables for targeted scenarios; only the variables that
// hold any value in real play (the sound switch, the host's flags, the mouse
// position) are let through, so every finding is a fault of the reader or of
// the game, not a state the game can never reach. Likewise for cell kinds.
std::string Filter(const std::string& line, int64_t ticksSoFar) {
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return line;
  if (w[0] == "tick" && w.size() <= 2) {
    const int64_t room = MaxTicksPerRun - ticksSoFar;
    if (w.size() == 1 ? room < 1
                      : !InRange(w[1], 0, std::min(MaxTicksPerLine, room)) && InRange(w[1], 0, INT64_MAX))
      return "";
  }
  if (w[0] == "set") {
    static const std::set<std::string> anyValue = {"SoundOn", "Terminated", "Minimised", "MouseX", "MouseY"};
    return w.size() >= 2 && anyValue.count(w[1]) ? line : "";
  }
  if ((w[0] == "floor" || w[0] == "item") && w.size() == 4 && !InRange(w[3], 0, w[0] == "floor" ? 11 : 6))
    return "";
  // Pictures go to one scratch file in the temporary folder.
  if ((w[0] == "screen" || w[0] == "backbuffer") && w.size() == 2) return w[0] + " shot.png";
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = PrepareFolder();
  (void)ready;
  // Every run starts as a replay does: no settings file yet.
  std::error_code ignored;
  std::filesystem::remove("DATA/one.cfg", ignored);

  NullBuffer nothing;
  std::ostream out(&nothing);
  ReplayEngine engine(out);
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  size_t lines = 0;
  for (std::string line; lines < MaxLines && std::getline(script, line); ++lines) {
    const std::string filtered = Filter(line, engine.Ticks());
    if (filtered.empty()) continue;
    std::string error;
    const LineResult result = engine.RunLine(filtered, error);
    // The tool stops at the first bad line, at a file it cannot write and at
    // `quit`; so does a run here.
    if (result != LineResult::Ok) break;
  }
  return 0;
}
