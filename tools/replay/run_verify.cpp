#include "run_verify.h"

#include <ostream>
#include <sstream>

#include "app/recorded_run.h"
#include "base/flat_json.h"
#include "gamedata/settings.h"
#include "replay_engine.h"

namespace glimdra::replay {

int VerifyRun(const std::string& text, const std::string& name, std::ostream& out, std::ostream& err) {
  RecordedRun run;
  std::string error;
  if (!ParseRecordedRun(text, run, error)) {
    err << "glimdra-replay: " << name << ": " << error << '\n';
    return 2;
  }
  // The run brings its own table; the one in this folder stays as it is.
  SetSettingsFileWritable(false);
  std::ostringstream trace;
  int status = 0;
  std::string state;
  JsonFields replayed;
  {
    ReplayEngine engine(trace);
    std::istringstream script(text);
    std::ostringstream problems;
    status = engine.RunScript(script, problems);
    if (status == 0) {
      trace.str("");
      std::string ignored;
      engine.RunLine("state", ignored);
      state = trace.str();
      // The same summary the window wrote, taken from the same game code.
      replayed = RunSummary();
    } else {
      err << problems.str();
    }
  }
  SetSettingsFileWritable(true);
  if (status != 0) return 2;
  if (!state.empty() && state.back() == '\n') state.pop_back();
  out << state << '\n';

  if (!run.HasSummary) {
    err << "glimdra-replay: " << name << ": the run has no summary (it was cut short)\n";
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
