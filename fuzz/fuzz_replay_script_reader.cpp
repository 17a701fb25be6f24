// Any bytes as a replay script, every line read into a command with its
// arguments checked; nothing is run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/script_reader.h"
#include "game_variables.h"
#include "gamedata/levels.h"

namespace {

using namespace glimdra;
using glimdra::replay::CanSetVariable;

// What a command that was read may hold, whatever the line said.
void CheckCommand(const ScriptCommand& c) {
  switch (c.Kind) {
    case Verb::Seed:
      if (c.Number < 0 || c.Number > UINT32_MAX) std::abort();
      break;
    case Verb::KeyDown:
    case Verb::KeyUp:
      if (c.Number < INT32_MIN || c.Number > INT32_MAX) std::abort();
      break;
    case Verb::Tick:
      if (c.Number < 0) std::abort();
      break;
    case Verb::Floor:
    case Verb::Item:
      if (!glimdra::Grid::Inside(c.X, c.Y) || c.Number < INT32_MIN || c.Number > INT32_MAX) std::abort();
      break;
    case Verb::Set:
      if (c.Name.empty() || c.Value.empty() || !CanSetVariable(c.Name, c.Value)) std::abort();
      break;
    case Verb::Screen:
    case Verb::Backbuffer:
      if (c.Name.empty()) std::abort();
      break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* const text = reinterpret_cast<const char*>(data);
  static std::string line;  // keeps its room from run to run
  size_t start = 0;
  while (start <= size) {
    size_t end = start;
    while (end < size && text[end] != '\n') ++end;
    line.assign(text + start, end - start);
    ScriptCommand command;
    std::string error;
    switch (ParseScriptLine(line, CanSetVariable, command, error)) {
      case LineKind::Command: CheckCommand(command); break;
      case LineKind::Malformed:
        if (error.empty()) std::abort();
        break;
      case LineKind::Nothing: break;
    }
    start = end + 1;
  }
  return 0;
}
