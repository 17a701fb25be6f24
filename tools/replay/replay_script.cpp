/*
 * Turns one line of script text into a ScriptCommand with its arguments checked. ParseScriptLine
 * splits the line into words, passes over blank lines and comments, and gives the rest to
 * ParseWords, which picks the verb by the first word and then checks the number and form of the
 * others. Every refusal leaves its reason in `error`. For `set` the check is left to
 * CanSetVariable, which changes nothing.
 */
#include "replay_script.h"

#include <string_view>
#include <vector>

#include "game_variables.h"
#include "gamedata/levels.h"

namespace glimdra::replay {

namespace {

// Words are separated by the white space of the C locale, as a stream reads
// them.
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> out;
  out.reserve(4);  // every command has at most three arguments, but `set LevelName`
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsSpace(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !IsSpace(line[end])) ++end;
    // After trailing white space `at` already stands at the end of the line. Without this test
    // "start " would gain an empty second word and be refused for having an argument.
    if (end > at) out.emplace_back(line, at, end - at);
    at = end;
  }
  return out;
}

bool ParseInt32(const std::string& text, int32_t& value) {
  int64_t wide = 0;
  // Read wide and then checked against the range, so 2147483648 is refused instead of wrapping to
  // a negative number; `value` is written only on success.
  if (!ParseInteger(text, wide) || wide < INT32_MIN || wide > INT32_MAX) return false;
  value = static_cast<int32_t>(wide);
  return true;
}

// The command of a line already split into words; false with `error` set
// when its arguments are wrong.
bool ParseWords(const std::vector<std::string>& w, ScriptCommand& c, std::string& error) {
  // Needs at least one word, which ParseScriptLine makes sure of before calling.
  const std::string& command = w[0];
  const size_t args = w.size() - 1;
  // Copies the reason into `error`, because several callers pass a string joined on the spot that
  // is gone once the statement ends.
  auto malformed = [&error](std::string_view why) {
    error.assign(why);
    return false;
  };

  if (command == "seed") {
    // The verb and some fields are filled in before the checks are done, here and in the branches
    // below, so a command from a malformed line may be half set and must not be used.
    c.Kind = Verb::Seed;
    // The count is tested first, so w[1] is not read when it is missing; the other branches rely
    // on the same order. The number is held in 64 bits, which lets 4294967296 be seen as too
    // large.
    if (args != 1 || !ParseInteger(w[1], c.Number) || c.Number < 0 || c.Number > UINT32_MAX)
      return malformed("seed takes one number from 0 to 4294967295");
  } else if (command == "trace") {
    c.Kind = Verb::Trace;
    if (args != 1 || (w[1] != "on" && w[1] != "off")) return malformed("trace takes on or off");
    c.On = w[1] == "on";
  } else if (command == "start") {
    c.Kind = Verb::Start;
    if (args != 0) return malformed("start takes nothing");
  } else if (command == "key") {
    int32_t key = 0;
    if (args != 2 || (w[1] != "down" && w[1] != "up") || !ParseInt32(w[2], key))
      return malformed("key takes down or up and a key code");
    c.Kind = w[1] == "down" ? Verb::KeyDown : Verb::KeyUp;
    c.Number = key;
  } else if (command == "mouse") {
    if (args != 3 || !ParseInt32(w[2], c.X) || !ParseInt32(w[3], c.Y))
      return malformed("mouse takes down, up or move and two coordinates");
    if (w[1] == "down")
      c.Kind = Verb::MouseDown;
    else if (w[1] == "up")
      c.Kind = Verb::MouseUp;
    else if (w[1] == "move")
      c.Kind = Verb::MouseMove;
    else
      return malformed("mouse takes down, up or move and two coordinates");
  } else if (command == "hittest") {
    c.Kind = Verb::HitTest;
    if (args != 2 || !ParseInt32(w[1], c.X) || !ParseInt32(w[2], c.Y))
      return malformed("hittest takes two coordinates");
  } else if (command == "deactivate") {
    c.Kind = Verb::Deactivate;
    if (args != 0) return malformed("deactivate takes nothing");
  } else if (command == "tick") {
    c.Kind = Verb::Tick;
    // Stands when no count is given; `tick 0` is accepted as well.
    c.Number = 1;
    if (args > 1 || (args == 1 && (!ParseInteger(w[1], c.Number) || c.Number < 0)))
      return malformed("tick takes an optional count of 0 or more");
  } else if (command == "state" || command == "grid" || command == "winners") {
    c.Kind = command == "state" ? Verb::State : command == "grid" ? Verb::Grid : Verb::Winners;
    if (args != 0) return malformed(command + " takes nothing");
  } else if (command == "set") {
    c.Kind = Verb::Set;
    if (args < 2) return malformed("set takes a variable name and a value");
    c.Name = w[1];
    c.Value = w[2];
    // Words are joined by one space each, so a run of spaces inside a name shrinks to one: "set
    // LevelName Two   Doors" gives "Two Doors".
    for (size_t i = 3; i < w.size(); ++i) c.Value += ' ' + w[i];  // a LevelName may hold spaces
    // Catches a line such as "set Score 5 6" by its word count, before the joined "5 6" is judged
    // as a value.
    if (args > 2 && w[1] != "LevelName") return malformed("set takes a variable name and one value");
    if (!CanSetVariable(c.Name, c.Value)) return malformed("cannot set " + c.Name + " to " + c.Value);
  } else if (command == "floor" || command == "item") {
    c.Kind = command == "floor" ? Verb::Floor : Verb::Item;
    int32_t kind = 0;
    if (args != 3 || !ParseInt32(w[1], c.X) || !ParseInt32(w[2], c.Y) || !ParseInt32(w[3], kind))
      return malformed(command + " takes a column, a row and a kind");
    // The column comes before the row: `floor 3 7 1` means column 3, row 7. The kind is held only
    // to the 32-bit range.
    if (!Grid::Inside(c.X, c.Y)) return malformed("the cell must lie in 1..10 x 1..10");
    c.Number = kind;
  } else if (command == "screen" || command == "backbuffer") {
    c.Kind = command == "screen" ? Verb::Screen : Verb::Backbuffer;
    if (args != 1) return malformed(command + " takes a file name");
    c.Name = w[1];
  } else if (command == "pixel") {
    c.Kind = Verb::Pixel;
    if (args != 2 || !ParseInt32(w[1], c.X) || !ParseInt32(w[2], c.Y))
      return malformed("pixel takes two coordinates");
  } else if (command == "quit") {
    c.Kind = Verb::Quit;
    if (args != 0) return malformed("quit takes nothing");
  } else {
    return malformed("unknown command " + command);
  }
  return true;
}

}  // namespace

LineKind ParseScriptLine(const std::string& line, ScriptCommand& command, std::string& error) {
  const std::vector<std::string> words = SplitWords(line);
  // SplitWords gives no empty words, so the first character can be read once there is a word. A
  // `#` later in the line starts no comment.
  if (words.empty() || words[0][0] == '#') return LineKind::Nothing;
  // Clears what an earlier line left when the caller uses one command again; for a blank line or a
  // comment it stays untouched.
  command = ScriptCommand{};
  return ParseWords(words, command, error) ? LineKind::Command : LineKind::Malformed;
}

}  // namespace glimdra::replay
