// Any bytes as a replay script, played through the game from one of a few
// points of it: the first byte picks the point (the title, the menu, a level
// in play, paused, the story, the name entry, ...), the rest is the script.
// The points are reached once, by playing, and each run starts from a copy of
// every module as it was there (app/module_snapshot.h), so no run pays for
// starting a game or playing up to where it begins.
//
// The work per input is bounded: at most 16 lines, 3 ticks and 4 repaints. A
// dissolve shows 16 pictures and a level slide 89 within one tick; a run
// that reaches its last repaint ends there, in the middle of the transition
// (the next run starts from a snapshot again). The generated DATA/ is found
// in GLIMDRA_FUZZ_DATA or beside the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/module_reset.h"
#include "app/module_snapshot.h"
#include "app/script_reader.h"
#include "base/window_host.h"
#include "game_variables.h"
#include "miniature_bank.h"
#include "null_stream.h"
#include "replay_engine.h"
#include "scratch_folder.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;
using namespace glimdra;
using namespace glimdra::replay;

constexpr size_t MaxLines = 16;
constexpr int64_t MaxTicksPerRun = 3;
constexpr int32_t MaxRepaintsPerRun = 4;

// Ends a run at its last repaint, from inside the game's drawing.
struct RepaintBudgetSpent {};

class BudgetHost final : public WindowHost {
 public:
  void Repaint() override {
    if (--left_ < 0) throw RepaintBudgetSpent{};
  }
  void Terminate() override {}
  void Minimise() override {}

 private:
  int32_t left_ = MaxRepaintsPerRun;
};

// The scripts that lead from a fresh start to each starting point.
const std::vector<std::vector<std::string>>& ScriptsToPoints() {
  static const std::vector<std::string> menu = {"key down 32", "tick", "key up 32", "tick 2"};
  static const std::vector<std::string> play = {"key down 32", "tick", "key up 32", "tick",
                                                "key down 32", "tick", "key up 32", "tick 4"};
  auto practice = [](int level) {
    return std::vector<std::string>{
        "key down 13", "tick",      "key up 13", "tick", "set CrackLevel " + std::to_string(level),
        "key down 40", "tick",      "key up 40", "tick", "key down 13",
        "tick",        "key up 13", "tick 4"};
  };
  auto then = [](std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
  };
  static const std::vector<std::vector<std::string>> scripts = {
      {},  // the title
      menu,
      play,
      then(play, {"key down 39", "tick 3"}),                     // the hero walking
      then(play, {"key down 80", "tick", "key up 80", "tick"}),  // paused
      then(play, {"set LevelStartScore 75000", "set Score 76000", "key down 69", "tick", "key up 69",
                  "tick"}),  // the name entry
      then(menu, {"key down 40", "tick", "key up 40", "tick", "key down 40", "tick", "key up 40", "tick",
                  "key down 32", "tick", "key up 32", "tick"}),  // the story
      practice(5),
      practice(9),
  };
  return scripts;
}

// The modules after the first real start-up.
std::optional<ModuleSnapshot>& Started() {
  static std::optional<ModuleSnapshot> started;
  return started;
}

std::vector<ModuleSnapshot>& Points() {
  static std::vector<ModuleSnapshot> points;
  return points;
}

fs::path DataSource() {
  if (const char* dir = std::getenv("GLIMDRA_FUZZ_DATA")) return dir;
  return fs::read_symlink("/proc/self/exe").parent_path() / "DATA";
}

// The engine's device learns the blocks as the bank's loading would tell it.
void PrepareAudio() {
  for (int32_t k = 0; k < SoundSlotCount; ++k) {
    const TSoundSlot& slot = Sound.SoundSlots[static_cast<size_t>(k)];
    if (slot.Size > 0) Audio().Prepare(k, slot.Block);
  }
}

void PutBackStartState() {
  Started()->Restore();
  PrepareAudio();
}

// The game's folder: the scratch folder below.
GameFolders& ScratchFolders() {
  static GameFolders folders;
  return folders;
}

// A scratch folder holding a copy of DATA/ with a miniature sound bank, the
// state of the modules once they have read it, and the starting points.
bool Prepare() {
  const fs::path source = DataSource();
  if (!fs::is_directory(source)) std::abort();
  std::ifstream bankFile(source / "one.sf", std::ios::binary);
  const std::vector<uint8_t> bank{std::istreambuf_iterator<char>(bankFile), std::istreambuf_iterator<char>()};
  ScratchFolders() = {fuzzing::MakeScratchFolder(), ""};
  const GameFolders& folders = ScratchFolders();
  const fs::path data = fs::path(folders.Data) / "DATA";
  fs::create_directory(data);
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    if (name != "one.sf" && name != "one.cfg") fs::copy_file(entry.path(), data / name);
  }
  const std::vector<uint8_t> small = fuzzing::MiniatureBank(bank);
  std::ofstream(data / "one.sf", std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), static_cast<std::streamsize>(small.size()));
  ResetAllModules();
  InitialiseModules(folders);
  Started() = ModuleSnapshot::Take();
  ResetAllModules();
  for (const std::vector<std::string>& script : ScriptsToPoints()) {
    {
      ReplayEngine engine(fuzzing::NullStream(), folders, PutBackStartState);
      std::string error;
      if (engine.RunLine("start", error) != LineResult::Ok) std::abort();
      for (const std::string& line : script)
        if (engine.RunLine(line, error) != LineResult::Ok) std::abort();
      Points().push_back(ModuleSnapshot::Take());
    }
    ResetAllModules();
  }
  return true;
}

// The command to run instead, or false to skip it. `set` reaches straight into the game's variables; only the
// ones that hold any value in real play are let through, and cells only take kinds the game knows, so every
// finding is a fault of the game, not a state it can never reach.
bool Filter(ScriptCommand& c, int64_t ticksSoFar) {
  static const std::set<std::string> anyValue = {"SoundOn", "Terminated", "Minimised", "MouseX", "MouseY"};
  switch (c.Kind) {
    case Verb::Tick: c.Number = std::min(c.Number, MaxTicksPerRun - ticksSoFar); return c.Number > 0;
    case Verb::Set: return anyValue.count(c.Name) > 0;
    case Verb::Floor: return c.Number >= 0 && c.Number <= 11;
    case Verb::Item: return c.Number >= 0 && c.Number <= 6;
    // Lines that only print what the game holds (tool code, not the
    // game's, and a PNG a run costs more than the game) are left out.
    case Verb::Trace:
    case Verb::State:
    case Verb::Grid:
    case Verb::Winners:
    case Verb::Screen:
    case Verb::Backbuffer: return false;
    default: return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  if (size == 0) return 0;
  const ModuleSnapshot& point = Points()[data[0] % Points().size()];
  BudgetHost host;
  {
    ReplayEngine engine(
        fuzzing::NullStream(), ScratchFolders(),
        [&] {
          point.Restore();
          PrepareAudio();
          SetHost(&host);
        },
        StartUpLeaves::RunningGame);
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t start = 0;
    try {
      for (size_t lines = 0; lines < MaxLines && start <= script.size(); ++lines) {
        size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        const std::string line = script.substr(start, end - start);
        start = end + 1;
        ScriptCommand command;
        std::string error;
        // A bad line is passed over (the tool would stop there): the first
        // byte taken for the starting point often spoils the first line.
        if (ParseScriptLine(line, CanSetVariable, command, error) != LineKind::Command ||
            !Filter(command, engine.Ticks()))
          continue;
        if (engine.RunCommand(command, error) != LineResult::Ok) break;
      }
    } catch (const RepaintBudgetSpent&) {
    }
  }
  // The modules are left as the run left them: the next run's snapshot
  // overwrites every one, into memory already the right size.
  return 0;
}
