// Feeds arbitrary text to the recorded-run reader, in memory. A run it
// accepts is written out again by the run writer and must read back the same:
// seed, settings, level pack, every input at its firing, the firings and the
// summary. A finished run so written, read line by line as a replay script,
// must be the very commands a replay of the run plays.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/recorded_run.h"
#include "app/run_start.h"
#include "app/script_reader.h"
#include "base/text_lines.h"

namespace {

bool SameInputs(const glimdra::RecordedRun& a, const glimdra::RecordedRun& b) {
  if (a.Inputs.size() != b.Inputs.size()) return false;
  for (size_t i = 0; i < a.Inputs.size(); ++i) {
    const glimdra::RunInput &x = a.Inputs[i], &y = b.Inputs[i];
    if (x.Kind != y.Kind || x.A != y.A || x.Firing != y.Firing) return false;
    // Keys and focus carry no second value; the writer leaves it out.
    if (x.Kind != glimdra::RunInputKind::KeyDown && x.Kind != glimdra::RunInputKind::KeyUp &&
        x.Kind != glimdra::RunInputKind::Deactivate && x.B != y.B)
      return false;
  }
  return true;
}

bool SameAsScript(const std::string& text, const std::vector<glimdra::ScriptCommand>& commands) {
  size_t next = 0;
  glimdra::ScriptCommand command;
  std::string error;
  for (size_t pos = 0; pos < text.size();) {
    switch (glimdra::ParseScriptLine(glimdra::NextLine(text, pos), glimdra::IsRunSetting, command, error)) {
      case glimdra::LineKind::Nothing: break;
      case glimdra::LineKind::Malformed: return false;
      case glimdra::LineKind::Command:
        if (next == commands.size() || command != commands[next++]) return false;
    }
  }
  return next == commands.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  glimdra::RecordedRun run;
  std::string error;
  if (!glimdra::ParseRecordedRun(std::string(reinterpret_cast<const char*>(data), size), run, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  char* buffer = nullptr;
  size_t length = 0;
  std::FILE* file = open_memstream(&buffer, &length);
  if (!file) return 0;
  {
    glimdra::RunWriter writer(file, "the fuzzer");
    writer.Begin(run.Seed, run.Settings, run.Pack);
    for (const glimdra::RunInput& input : run.Inputs) writer.Input(input);
    if (run.HasSummary) writer.Finish(run.Firings, run.Summary);
  }
  std::fclose(file);
  const std::string written(buffer, length);
  std::free(buffer);

  glimdra::RecordedRun again;
  if (!glimdra::ParseRecordedRun(written, again, error)) std::abort();
  if (again.Seed != run.Seed || again.Settings != run.Settings || !(again.Pack == run.Pack) ||
      !SameInputs(again, run) || again.HasSummary != run.HasSummary)
    std::abort();
  if (run.HasSummary && (again.Firings != run.Firings || again.Summary != run.Summary)) std::abort();
  if (run.HasSummary && !SameAsScript(written, glimdra::RunCommands(run))) std::abort();
  return 0;
}
