// Program start-up, from module initialisation to the first picture: the
// sound bank, every sheet and font, the settings file read, re-sorted and
// written back, the dissolve order, and the window's creation with the game
// initialisation. Runs in a temporary copy of DATA so that the settings
// write never touches the build's own data. Run from a folder holding DATA/.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/form.h"
#include "app/module_reset.h"
#include "base/window_host.h"
#include "game/game.h"
#include "gfx/game_graphics.h"
#include "platform/game_path.h"

namespace {

using namespace glimdra;
namespace fs = std::filesystem;

// A fresh folder holding a copy of the current folder's DATA, the game's
// folder while the benchmark runs; removed when it ends.
class DataCopy {
 public:
  DataCopy() {
    const fs::path data = fs::absolute(ResolveGamePath({}, "DATA"));
    std::string pattern = (fs::temp_directory_path() / "glimdra-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    std::error_code error;
    fs::copy(data, folder_ / data.filename(), fs::copy_options::recursive, error);
    ready_ = !error;
  }
  ~DataCopy() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;
  bool Ready() const { return ready_; }
  GameFolders Folders() const { return {folder_.string(), ""}; }

 private:
  fs::path folder_;
  bool ready_ = false;
};

void BM_Startup(benchmark::State& state) {
  DataCopy copy;
  if (!copy.Ready()) {
    state.SkipWithError("cannot copy DATA: run from the build folder");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    ResetAllModules();  // as the program is loaded: nothing held yet
    state.ResumeTiming();
    InitialiseModules(copy.Folders());
    FormCreate();
    FormShow();
    Host().Repaint();  // the first picture: the silent host shows nothing
    benchmark::DoNotOptimize(GlimdraForm.Screen.Pixels.data());
  }
  // Start-up that silently lost its assets or its settings write would be
  // fast for the wrong reason.
  std::error_code error;
  const auto settingsSize = fs::file_size(ResolveGamePath(copy.Folders(), "DATA\\one.cfg"), error);
  if (!GGraph.brk09.Loaded || !GGraph.FNT6MWB.Glyphs.Loaded)
    state.SkipWithError("the artwork did not load");
  else if (error || settingsSize != 636)
    state.SkipWithError("the settings file was not written");
  else if (Game.GameState != gsStart)
    state.SkipWithError("start-up did not leave the title state");
}

BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace
