/*
 * Splits a line into words and turns them into one ScriptCommand or a reason for refusing it.
 * ParseScriptLine drops blank and comment lines, then ReadCommand picks a branch by the first word
 * and checks the argument count before it relies on the arguments. The words are views into the
 * caller's line, so that text must outlive the ScriptWords.
 */
#include "app/script_reader.h"

#include "base/text_parse.h"
#include "gamedata/levels.h"

namespace glimdra {

namespace {

// The white space of the C locale, as a stream reads words.
bool IsBlank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

// The next word at or after `at`, or an empty view at the end; moves `at`
// past it.
std::string_view NextWord(std::string_view line, size_t& at) {
  while (at < line.size() && IsBlank(line[at])) ++at;
  const size_t first = at;
  while (at < line.size() && !IsBlank(line[at])) ++at;
  // At the end of the line `first` equals the line's size, which substr allows, and the empty view
  // tells the callers' loops to stop.
  return line.substr(first, at - first);
}

}  // namespace

bool operator==(const ScriptCommand& a, const ScriptCommand& b) {
  // Fields the Kind does not use are compared as well; commands from ReadCommand still match,
  // because it resets them all to their defaults.
  return a.Kind == b.Kind && a.Number == b.Number && a.X == b.X && a.Y == b.Y && a.On == b.On &&
         a.Name == b.Name && a.Value == b.Value;
}

ScriptWords::ScriptWords(std::string_view line) : line_(line) {
  size_t at = 0;
  for (std::string_view word = NextWord(line, at); !word.empty(); word = NextWord(line, at)) {
    // Counting goes on past the array: `set LevelName a b c d` has a Count of 6 with five words
    // stored, so an index must stay below Kept whatever Count says.
    if (count_ < Kept) words_[count_] = word;
    ++count_;
  }
}

std::string ScriptWords::JoinedFrom(size_t i) const {
  // The stored view points into line_, so the pointer difference is the word's offset there. Word
  // i must be one that was found and kept. Reading from the line again also brings back the words
  // past the fifth, and runs of blanks shrink to one space.
  const std::string_view rest = line_.substr(static_cast<size_t>(words_[i].data() - line_.data()));
  std::string out;
  size_t at = 0;
  for (std::string_view word = NextWord(rest, at); !word.empty(); word = NextWord(rest, at)) {
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

bool ReadCommand(const ScriptWords& w, SetCheck canSet, ScriptCommand& c, std::string& error) {
  const std::string_view command = w[0];
  // Needs at least one word: with a Count of 0 this unsigned subtraction would wrap around.
  const size_t args = w.Count() - 1;
  auto malformed = [&error](std::string_view why) {
    error.assign(why);
    return false;
  };
  auto takes = [&](std::string_view what) {
    return malformed(std::string(command) + " takes " + std::string(what));
  };

  // Clears what an earlier line left in the caller's command. After a failure `c` may be partly
  // filled, so only a true result makes it usable.
  c = ScriptCommand{};
  if (command == "seed") {
    c.Kind = Verb::Seed;
    if (args != 1 || !ParseInteger(w[1], 0, UINT32_MAX, c.Number))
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
    // The key code is read as 32 bits and widened afterwards, so a number that does not fit is
    // refused rather than cut.
    if (args != 2 || (w[1] != "down" && w[1] != "up") || !ParseInteger(w[2], key))
      return malformed("key takes down or up and a key code");
    c.Kind = w[1] == "down" ? Verb::KeyDown : Verb::KeyUp;
    c.Number = key;
  } else if (command == "mouse") {
    if (args != 3 || !ParseInteger(w[2], c.X) || !ParseInteger(w[3], c.Y))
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
    if (args != 2 || !ParseInteger(w[1], c.X) || !ParseInteger(w[2], c.Y)) return takes("two coordinates");
  } else if (command == "deactivate") {
    c.Kind = Verb::Deactivate;
    if (args != 0) return takes("nothing");
  } else if (command == "tick") {
    c.Kind = Verb::Tick;
    // The default for a bare `tick`; `tick 0` is accepted and overwrites it with 0.
    c.Number = 1;
    if (args > 1 || (args == 1 && !ParseInteger(w[1], 0, INT64_MAX, c.Number)))
      return malformed("tick takes an optional count of 0 or more");
  } else if (command == "state" || command == "grid" || command == "winners") {
    c.Kind = command == "state" ? Verb::State : command == "grid" ? Verb::Grid : Verb::Winners;
    if (args != 0) return takes("nothing");
  } else if (command == "set") {
    c.Kind = Verb::Set;
    if (args < 2) return malformed("set takes a variable name and a value");
    c.Name = w[1];
    c.Value = w.JoinedFrom(2);  // a LevelName may hold spaces
    // Only LevelName may run over several words: `set LevelName Old Mill` gives the value "Old
    // Mill", while `set SoundOn true false` is refused here before canSet is asked.
    if (args > 2 && w[1] != "LevelName") return malformed("set takes a variable name and one value");
    if (!canSet(c.Name, c.Value)) return malformed("cannot set " + c.Name + " to " + c.Value);
  } else if (command == "floor" || command == "item") {
    c.Kind = command == "floor" ? Verb::Floor : Verb::Item;
    int32_t kind = 0;
    if (args != 3 || !ParseInteger(w[1], c.X) || !ParseInteger(w[2], c.Y) || !ParseInteger(w[3], kind))
      return takes("a column, a row and a kind");
    // Checked while reading, so a cell outside the grid is refused with the line and never becomes
    // a command.
    if (!Grid::Inside(c.X, c.Y)) return malformed("the cell must lie in 1..10 x 1..10");
    c.Number = kind;
  } else if (command == "screen" || command == "backbuffer") {
    c.Kind = command == "screen" ? Verb::Screen : Verb::Backbuffer;
    if (args != 1) return takes("a file name");
    c.Name = w[1];
  } else if (command == "pixel") {
    c.Kind = Verb::Pixel;
    if (args != 2 || !ParseInteger(w[1], c.X) || !ParseInteger(w[2], c.Y)) return takes("two coordinates");
  } else if (command == "quit") {
    c.Kind = Verb::Quit;
    if (args != 0) return takes("nothing");
  } else {
    return malformed("unknown command " + std::string(command));
  }
  return true;
}

LineKind ParseScriptLine(std::string_view line, SetCheck canSet, ScriptCommand& command, std::string& error) {
  const ScriptWords words(line);
  // A word is never empty, so its first character can be read once Count is not 0. Only the first
  // word is tested: "  # note" is a comment, but `tick 5 # note` has three arguments and is
  // malformed.
  if (words.Count() == 0 || words[0][0] == '#') return LineKind::Nothing;
  return ReadCommand(words, canSet, command, error) ? LineKind::Command : LineKind::Malformed;
}

}  // namespace glimdra
