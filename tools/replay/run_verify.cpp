#include "run_verify.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "app/recorded_run.h"
#include "base/flat_json.h"
#include "gamedata/settings.h"
#include "replay_engine.h"

namespace glimdra::replay {

int VerifyRun(const std::string& text, const std::string& name, const std::string& levelsPath,
              std::ostream& out, std::ostream& err) {
  RecordedRun run;
  std::string error;
  if (!ParseRecordedRun(text, run, error)) {
    err << "glimdra-replay: " << name << ": " << error << '\n';
    return 2;
  }
  std::string report;
  const bool levels = UseRunLevels(run, levelsPath, report);
  for (size_t pos = 0; pos < report.size();) {
    const size_t end = std::min(report.find('\n', pos), report.size());
    err << "glimdra-replay: " << name << ": " << report.substr(pos, end - pos) << '\n';
    pos = end + 1;
  }
  if (!levels) return 2;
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
    for (const ScriptCommand& command : RunCommands(run)) {
      const LineResult result = engine.RunCommand(command, problem);
      if (result == LineResult::Malformed || result == LineResult::WriteFailed) {
        err << "glimdra-replay: " << name << ": " << problem << '\n';
        status = 2;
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
    err << "glimdra-replay: " << name << ": " << RunCutReport(run) << "; nothing to verify it by\n";
    return 1;
  }
  for (const auto& field : run.Summary) {
    const std::string* value = FindJsonField(replayed, field.first);
    if (!value || *value != field.second) {
      err << "glimdra-replay: " << name << ": " << field.first << " differs: the run ended with "
          << field.second << ", the replay with " << (value ? *value : std::string("nothing")) << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace glimdra::replay
