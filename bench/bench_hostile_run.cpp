// What a hostile recorded run within every limit of the format costs
// --verify: the time of one firing of the game in play, and of one firing
// among mouse moves that sweep the menu's highlight, each also given as
// the seconds a run of MaxRunFirings such firings would take
// ("at_the_limit_s"). --verify's processor-time limit (60 s unless
// --max-seconds says otherwise) ends any run beyond that. Run from a folder
// holding DATA/; the settings file is read, never written.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "app/recorded_run.h"
#include "run_verify.h"

namespace {

using namespace glimdra;

constexpr int64_t Firings = 20000;

std::string RunHeader() { return "# glimdra-run 2\nseed 1\nstart\nset SoundOn false\ntick 3\n"; }

// A game started from the menu and left to run: every level's time-out, the
// lives lost, the game over and the title again.
std::string PlayRun() {
  return RunHeader() + "key down 13\nkey up 13\ntick " + std::to_string(Firings) +
         "\n# summary {\"tick\":" + std::to_string(Firings + 3) + "}\n";
}

// The menu with two mouse moves a firing, each to another item: the most
// lines the format lets a run hold for its firings.
std::string MouseRun() {
  std::string text = RunHeader() + "key down 13\nkey up 13\ntick 5\n";
  for (int64_t i = 0; i < Firings; ++i) {
    text += "mouse move 60 " + std::to_string(300 + (i % 4) * 25) + "\n";
    text += "mouse move 70 " + std::to_string(300 + ((i + 2) % 4) * 25) + "\n";
    text += "tick 1\n";
  }
  return text + "# summary {\"tick\":" + std::to_string(Firings + 8) + "}\n";
}

void VerifyHostile(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = replay::VerifyRun(text, "hostile.run", "", out, err);
    if (status != replay::Verified) {
      state.SkipWithError(("the run was not verified: " + err.str()).c_str());
      return;
    }
  }
  state.counters["firings"] = benchmark::Counter(static_cast<double>(Firings));
  // An iteration's seconds times MaxRunFirings / Firings: a run at the
  // limit of the format (an inverted rate divides the time by the value).
  state.counters["at_the_limit_s"] =
      benchmark::Counter(static_cast<double>(Firings) / static_cast<double>(MaxRunFirings),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_VerifyHostileRun_Play(benchmark::State& state) { VerifyHostile(state, PlayRun()); }
void BM_VerifyHostileRun_MouseSweep(benchmark::State& state) { VerifyHostile(state, MouseRun()); }

BENCHMARK(BM_VerifyHostileRun_Play)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_VerifyHostileRun_MouseSweep)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
