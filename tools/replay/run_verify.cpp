#include "run_verify.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "app/recorded_run.h"
#include "base/flat_json.h"
#include "gamedata/settings.h"
#include "platform/processor_time.h"
#include "replay_engine.h"

namespace glimdra::replay {

namespace {

// The firings one `tick` of the run is played in between two looks at the
// processor clock: a few milliseconds of play.
constexpr int64_t FiringsBetweenLooks = 200;

// Plays one command of the run; a long `tick` in short ones, the clock
// looked at before each: the game sees the same firings one by one either
// way. False with `why` when the command failed or the time is up.
bool PlayInTime(ReplayEngine& engine, const ScriptCommand& command, const RecordedRun& run, double deadline,
                double maxSeconds, std::string& why) {
  ScriptCommand part = command;
  for (int64_t left = command.Kind == Verb::Tick ? command.Number : 1; left > 0;
       left -= FiringsBetweenLooks) {
    if (ProcessorSeconds() > deadline) {
      std::ostringstream told;
      told << "not checked: playing the run took more than " << maxSeconds
           << " seconds of processor time (--max-seconds); stopped after " << engine.Ticks() << " of its "
           << run.Firings << " firings";
      why = told.str();
      return false;
    }
    if (command.Kind == Verb::Tick) part.Number = std::min(left, FiringsBetweenLooks);
    const LineResult result = engine.RunCommand(part, why);
    if (result == LineResult::Malformed || result == LineResult::WriteFailed) return false;
  }
  return true;
}

}  // namespace

int VerifyRun(const std::string& text, const std::string& name, const std::string& levelsPath,
              std::ostream& out, std::ostream& err, double maxSeconds) {
  const double startSeconds = ProcessorSeconds();
  RecordedRun run;
  std::string error;
  if (!ParseRecordedRun(text, run, error)) {
    err << "glimdra-replay: " << name << ": " << error << '\n';
    return NotChecked;
  }
  std::string report;
  const bool levels = UseRunLevels(run, levelsPath, report);
  for (size_t pos = 0; pos < report.size();) {
    const size_t end = std::min(report.find('\n', pos), report.size());
    err << "glimdra-replay: " << name << ": " << report.substr(pos, end - pos) << '\n';
    pos = end + 1;
  }
  if (!levels) return NotChecked;
  // The run brings its own table; the one in this folder stays as it is.
  SetSettingsFileWritable(false);
  std::ostringstream trace;
  int status = 0;
  std::string finalState;
  JsonFields replayed;
  {
    // The run read once, played as any script is.
    ReplayEngine engine(trace);
    std::string problem;
    const double deadline = startSeconds + maxSeconds;
    for (const ScriptCommand& command : RunCommands(run)) {
      if (!PlayInTime(engine, command, run, deadline, maxSeconds, problem)) {
        err << "glimdra-replay: " << name << ": " << problem << '\n';
        status = NotChecked;
        break;
      }
    }
    if (status == 0) {
      trace.str("");
      ScriptCommand state;
      state.Kind = Verb::State;
      engine.RunCommand(state, problem);
      finalState = trace.str();
      // The same summary the window wrote, taken from the same game code.
      replayed = RunSummary();
    }
  }
  SetSettingsFileWritable(true);
  if (status != 0) return status;
  if (!finalState.empty() && finalState.back() == '\n') finalState.pop_back();
  out << finalState << '\n';

  if (!run.HasSummary) {
    err << "glimdra-replay: " << name << ": not verified: " << RunCutReport(run)
        << "; nothing to verify it by\n";
    return NothingToCompare;
  }
  if (run.Summary.empty()) {
    err << "glimdra-replay: " << name << ": not verified: the run's summary holds nothing to compare\n";
    return NothingToCompare;
  }
  for (const auto& field : run.Summary) {
    const std::string* value = FindJsonField(replayed, field.first);
    if (!value || *value != field.second) {
      err << "glimdra-replay: " << name << ": " << field.first << " differs: the run ended with "
          << field.second << ", the replay with " << (value ? *value : std::string("nothing")) << '\n';
      return Differs;
    }
  }
  return Verified;
}

}  // namespace glimdra::replay
