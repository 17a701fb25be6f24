// The command language of replay scripts and recorded runs: one line of text
// becomes one command with its arguments checked, or the reason the line is
// malformed. A recorded run is a script with a header and fewer commands, so
// both are read here, with the same words and the same messages. Nothing
// here touches the game: reading a script never plays it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glimdra {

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

bool operator==(const ScriptCommand& a, const ScriptCommand& b);
inline bool operator!=(const ScriptCommand& a, const ScriptCommand& b) { return !(a == b); }

// The words of a line, split at the blanks of the C locale (space, tab and
// \n \v \f \r), as views into it. No command but `set LevelName` takes more
// than three arguments; the words past the fifth are only counted, so their
// command can refuse them, and a name is joined again from the line.
class ScriptWords {
 public:
  explicit ScriptWords(std::string_view line);
  size_t Count() const { return count_; }
  std::string_view operator[](size_t i) const { return words_[i]; }
  // Every word from the i-th on, joined by single spaces.
  std::string JoinedFrom(size_t i) const;

 private:
  static constexpr size_t Kept = 5;
  std::string_view line_;
  std::array<std::string_view, Kept> words_;
  size_t count_ = 0;
};

// Which `set NAME VALUE` the text may hold: a script sets any game variable
// the replay tool knows, a recorded run only its starting settings.
using SetCheck = bool (*)(const std::string& name, const std::string& value);

// The command of a line already split into words (at least one, not a
// comment); false with the reason in `error` when it or its arguments are
// wrong. Whether `seed` comes early enough depends on the lines before it
// and is the player's to check.
bool ReadCommand(const ScriptWords& words, SetCheck canSet, ScriptCommand& command, std::string& error);

enum class LineKind { Command, Nothing, Malformed };

// Reads one script line. Blank lines and comments give Nothing; a line whose
// command or arguments are wrong gives Malformed with the reason in `error`.
LineKind ParseScriptLine(std::string_view line, SetCheck canSet, ScriptCommand& command, std::string& error);

}  // namespace glimdra
