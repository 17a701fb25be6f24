// The replay tool's script reader: one line of a script becomes one command
// with its arguments checked, or the reason the line is malformed. Nothing
// here touches the game, so a script can be read without playing it.
#pragma once
#include <cstdint>
#include <string>

namespace glimdra::replay {

enum class Verb {
  Seed,
  Trace,
  Start,
  KeyDown,
  KeyUp,
  MouseDown,
  MouseUp,
  MouseMove,
  HitTest,
  Deactivate,
  Tick,
  State,
  Grid,
  Winners,
  Set,
  Floor,
  Item,
  Screen,
  Backbuffer,
  Pixel,
  Quit,
};

struct ScriptCommand {
  Verb Kind = Verb::Start;
  int64_t Number = 0;  // seed value, key code, tick count, cell kind
  int32_t X = 0;       // mouse, hittest and pixel coordinates; column of a cell
  int32_t Y = 0;       // the row of the same
  bool On = false;     // trace on or off
  std::string Name;    // variable name of `set`, file name of `screen` and `backbuffer`
  std::string Value;   // value of `set`, spaces kept for LevelName
};

enum class LineKind { Command, Nothing, Malformed };

// Reads one script line. Blank lines and comments give Nothing; a line whose
// command or arguments are wrong gives Malformed with the reason in `error`.
// Whether `seed` comes early enough depends on the lines before it and is the
// runner's to check.
LineKind ParseScriptLine(const std::string& line, ScriptCommand& command, std::string& error);

}  // namespace glimdra::replay
