// Any bytes as a replay script, played through the whole game as a fresh game
// each run. The work per input is bounded: at most 32 lines and 8 ticks (a tick may hold a whole dissolve or
// level slide). A run does not read DATA/ again: the modules' state after the first real start-up (artwork, a
// miniature sound bank that plays each slot as long as the real one, the settings) is saved once and put back
// for every run. The generated DATA/ is found in GLIMDRA_FUZZ_DATA or beside the fuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "miniature_bank.h"
#include "null_stream.h"
#include "replay_engine.h"
#include "scratch_folder.h"
#include "shell/form.h"
#include "shell/module_reset.h"
#include "shell/random.h"
#include "sound/audio_device.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;
using namespace glimdra;
using namespace glimdra::replay;

constexpr size_t MaxLines = 32;
constexpr int64_t MaxTicksPerRun = 8;

struct StartState {
  GGraphUnit graph;
  SoundUnit sound;
  SettingsUnit settings;
  GLEFXUnit efx;
  uint32_t randSeed = 0;
};

StartState& Saved() {
  static StartState state;
  return state;
}

fs::path DataSource() {
  if (const char* dir = std::getenv("GLIMDRA_FUZZ_DATA")) return dir;
  return fs::read_symlink("/proc/self/exe").parent_path() / "DATA";
}

// A scratch folder holding a copy of DATA/ with a miniature sound bank, and
// the state of the modules once they have read it.
bool Prepare() {
  const fs::path source = DataSource();
  if (!fs::is_directory(source)) std::abort();
  std::ifstream bankFile(source / "one.sf", std::ios::binary);
  const std::vector<uint8_t> bank{std::istreambuf_iterator<char>(bankFile), std::istreambuf_iterator<char>()};
  fuzzing::EnterScratchFolder();
  fs::create_directory("DATA");
  for (const auto& entry : fs::directory_iterator(source)) {
    const std::string name = entry.path().filename().string();
    if (name != "one.sf" && name != "one.cfg") fs::copy_file(entry.path(), fs::path("DATA") / name);
  }
  const std::vector<uint8_t> small = fuzzing::MiniatureBank(bank);
  std::ofstream(fs::path("DATA") / "one.sf", std::ios::binary)
      .write(reinterpret_cast<const char*>(small.data()), static_cast<std::streamsize>(small.size()));
  ResetAllModules();
  InitialiseModules();
  Saved() = {GGraph, Sound, Settings, GLEFX, RandSeed};
  ResetAllModules();
  return true;
}

void PutBackStartState() {
  const StartState& saved = Saved();
  GGraph = saved.graph;
  Sound = saved.sound;
  Settings = saved.settings;
  GLEFX = saved.efx;
  RandSeed = saved.randSeed;
  // The engine's device learns the blocks as the bank's loading would tell it.
  for (int32_t k = 0; k < SoundSlotCount; ++k) {
    const TSoundSlot& slot = Sound.SoundSlots[static_cast<size_t>(k)];
    if (slot.Size > 0) Audio().Prepare(k, slot.Block);
  }
}

// The command to run instead, or false to skip it. Pictures are not written
// (the picture writer is no reader, and a PNG a run costs more than the
// game). `set` reaches straight into the game's variables; only the ones that
// hold any value in real play are let through, and cells only take kinds the
// game knows, so every finding is a fault of the game, not a state it can
// never reach.
bool Filter(ScriptCommand& c, int64_t ticksSoFar) {
  static const std::set<std::string> anyValue = {"SoundOn", "Terminated", "Minimised", "MouseX", "MouseY"};
  switch (c.Kind) {
    case Verb::Tick: c.Number = std::min(c.Number, MaxTicksPerRun - ticksSoFar); return c.Number > 0;
    case Verb::Set: return anyValue.count(c.Name) > 0;
    case Verb::Floor: return c.Number >= 0 && c.Number <= 11;
    case Verb::Item: return c.Number >= 0 && c.Number <= 6;
    case Verb::Screen:
    case Verb::Backbuffer: return false;
    default: return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  (void)ready;
  {
    ReplayEngine engine(fuzzing::NullStream(), PutBackStartState);
    const std::string script(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (size_t lines = 0; lines < MaxLines && start <= script.size(); ++lines) {
      size_t end = script.find('\n', start);
      if (end == std::string::npos) end = script.size();
      const std::string line = script.substr(start, end - start);
      start = end + 1;
      ScriptCommand command;
      std::string error;
      const LineKind kind = ParseScriptLine(line, command, error);
      // The tool stops at the first bad line and at `quit`; so does a run here.
      if (kind == LineKind::Malformed) break;
      if (kind == LineKind::Nothing || !Filter(command, engine.Ticks())) continue;
      if (engine.RunCommand(command, error) != LineResult::Ok) break;
    }
  }
  ResetAllModules();
  return 0;
}
