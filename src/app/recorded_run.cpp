/*
 * Turns a recorded run between its text, its in-memory form and the script commands a headless
 * replay plays, and writes one line by line as a game goes on. Reading is a single forward pass:
 * ParseRecordedRun cuts the text into lines and gives them to a Reader, which fills the
 * RecordedRun and refuses a line that stands in the wrong part. Writing goes the other way: Begin
 * puts out the header, Input the inputs with the ticks between them, Finish the last ticks and the
 * summary. Both sides place an input by the number of firings before it, so a change to a line's
 * form has to be made in the reader and the writer together.
 */
#include "app/recorded_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string_view>
#include <utility>

#include "app/form.h"
#include "base/problem_report.h"
#include "base/random.h"
#include "base/text_lines.h"
#include "base/text_parse.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "platform/files.h"
#include "platform/whole_write.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal and
// reads nothing past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The commands of a run after its header: the ticks and the window's inputs.
bool IsTickOrInput(std::string_view command) {
  // These names repeat the first words InputLine writes, plus "tick"; a new kind of input needs
  // its name here, an entry in InputVerbs and a case in InputLine.
  return command == "tick" || command == "key" || command == "mouse" || command == "deactivate";
}

// Each input of the window and the command that gives it.
constexpr std::pair<RunInputKind, Verb> InputVerbs[] = {
    {RunInputKind::KeyDown, Verb::KeyDown},     {RunInputKind::KeyUp, Verb::KeyUp},
    {RunInputKind::MouseDown, Verb::MouseDown}, {RunInputKind::MouseUp, Verb::MouseUp},
    {RunInputKind::MouseMove, Verb::MouseMove}, {RunInputKind::Deactivate, Verb::Deactivate},
};

// Where a line may stand: the header (seed, start, settings) comes before
// the first tick or input.
enum class Part { Version, Header, Started, Inputs, Summary };

// The state of one parse. `part` moves forward only, and each line is judged by it, so the order
// of the lines is checked without looking back. It holds references to the caller's run and error,
// which must outlive it.
struct Reader {
  RecordedRun& run;
  std::string& error;
  Part part = Part::Version;
  bool sawSeed = false;
  int64_t packLines = 0;

  // Returns false so that a caller can report and give up in one `return Fail(...)`.
  bool Fail(int64_t number, const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  }

  // Handles lines starting with '#'. Some of them carry data: the version, the levels and pack
  // lines, and the summary. They are told apart by their prefix, and what matches none is accepted
  // and dropped, except that the first must be the version line.
  bool Comment(int64_t number, std::string_view line) {
    const std::string_view versionPrefix = RunVersionPrefix, summaryPrefix = RunSummaryPrefix;
    if (part == Part::Version) {
      if (!StartsWith(line, versionPrefix))
        return Fail(number,
                    "not a recorded run (it must begin with \"" + std::string(versionPrefix) + "N\")");
      // Blanks may stand before the number, not after it.
      std::string_view digits = line.substr(versionPrefix.size());
      // With nothing but blanks left, find_first_not_of gives npos; the min turns that into the
      // length, since remove_prefix must not be given more than the view holds.
      digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
      int64_t version = 0;
      if (!ParseInteger(digits, 1, INT32_MAX, version)) return Fail(number, "the version is not a number");
      if (version > RunFormatVersion)
        return Fail(number, "the run has version " + std::to_string(version) +
                                "; this program reads version " + std::to_string(RunFormatVersion));
      // Set before any further line is read, because the tests for levels and pack lines below
      // depend on it.
      run.Version = static_cast<int32_t>(version);
      part = Part::Header;
      return true;
    }
    // Version 1 knew no pack lines: there they are comments for people.
    if (run.Version >= 2 && StartsWith(line, RunLevelsPrefix)) {
      // A Name that is not empty is the mark that the levels line was seen. That is why an empty
      // name is refused below: it would let a second levels line through and turn away the pack
      // lines.
      if (part != Part::Header || sawSeed || !run.Pack.Name.empty())
        return Fail(number, "the levels line comes once, before the seed");
      if (!DecodeRunText(std::string(line.substr(std::string_view(RunLevelsPrefix).size())), run.Pack.Name) ||
          run.Pack.Name.empty())
        return Fail(number, "levels takes the name of the pack's file");
      return true;
    }
    const std::string_view packLine = RunPackLine;
    // The prefix must end the line or be followed by a space, so "# packed by hand" stays an
    // ordinary comment while a bare "# pack" is an empty line of the pack.
    if (run.Version >= 2 && StartsWith(line, packLine) &&
        (line.size() == packLine.size() || line[packLine.size()] == ' ')) {
      if (part != Part::Header || sawSeed || run.Pack.Name.empty())
        return Fail(number, "pack lines follow the levels line, before the seed");
      std::string text;
      // For a bare "# pack" the text would start one past the line's end, where substr throws; the
      // min makes it an empty text instead.
      if (!DecodeRunText(std::string(line.substr(std::min(line.size(), packLine.size() + 1))), text))
        return Fail(number, "a pack line with a byte not written %XX");
      // The line feed goes between lines, not after them, so the text comes back exactly: "a\nb\n"
      // is written as three pack lines, "a", "b" and an empty one, and joins to "a\nb\n" again.
      // Counting lines, rather than testing Text for emptiness, keeps a blank first line.
      if (packLines++ > 0) run.Pack.Text += '\n';
      run.Pack.Text += text;
      return true;
    }
    if (StartsWith(line, summaryPrefix)) {
      if (part == Part::Summary) return Fail(number, "a second summary");
      if (!ReadFlatJsonObject(std::string(line.substr(summaryPrefix.size())), run.Summary))
        return Fail(number, "the summary is not a JSON object");
      run.HasSummary = true;
      // From here on Command refuses whatever comes, while plain comments may still follow.
      part = Part::Summary;
    }
    return true;  // any other comment is for people
  }

  // Reads the line's command; the reader's message when it is malformed.
  bool Read(int64_t number, const ScriptWords& w, ScriptCommand& command) {
    std::string why;
    return ReadCommand(w, IsRunSetting, command, why) || Fail(number, why);
  }

  // Handles the lines that are not comments. The tests run in the order of the file: seed and
  // start need the header, settings need the stretch between start and the first tick or input,
  // and anything else moves the run on to its inputs, after which no setting is taken.
  bool Command(int64_t number, const ScriptWords& w) {
    const std::string_view command = w[0];
    const size_t args = w.Count() - 1;
    if (part == Part::Summary) return Fail(number, "a command after the summary");
    if (command == "seed") {
      if (part != Part::Header) return Fail(number, "the seed must come first");
      ScriptCommand seed;
      if (!Read(number, w, seed)) return false;
      run.Seed = static_cast<uint32_t>(seed.Number);
      sawSeed = true;
      return true;
    }
    if (command == "start") {
      if (part != Part::Header || args != 0) return Fail(number, "start stands alone, once, after the seed");
      part = Part::Started;
      return true;
    }
    if (part == Part::Header) return Fail(number, "start must come before " + std::string(command));
    if (command == "set") {
      if (part != Part::Started) return Fail(number, "settings belong before the first tick or input");
      // A run's settings are only the ones the game starts from; the
      // message says so rather than the script's.
      ScriptCommand set;
      std::string why;
      if (!ReadCommand(w, IsRunSetting, set, why))
        return Fail(number, "set takes a starting setting and a value it can hold");
      run.Settings.emplace_back(std::move(set.Name), std::move(set.Value));
      return true;
    }
    part = Part::Inputs;
    if (!IsTickOrInput(command)) return Fail(number, "a recorded run has no command " + std::string(command));
    ScriptCommand read;
    if (!Read(number, w, read)) return false;
    if (read.Kind == Verb::Tick) {
      // Comparing with what is left, rather than adding first, cannot overflow on a huge tick.
      // With 1 727 990 firings counted, "tick 10" just fits the limit of 1 728 000 and "tick 11"
      // is refused.
      if (read.Number > MaxRunFirings - run.Firings)
        return Fail(number, "the run is longer than " + std::to_string(MaxRunFirings) +
                                " firings (24 hours of play)");
      run.Firings += read.Number;
      return true;
    }
    RunInput input;
    // The input gets the firings counted so far: after "tick 31", a "key down 39" has Firing 31
    // and belongs before firing 32. IsTickOrInput has let through just ticks and inputs, and ticks
    // have returned above.
    RunInputOf(read, run.Firings, input);
    run.Inputs.push_back(input);
    return true;
  }
};

// A last line without its line end, shown as far as it is printable.
std::string CutLineReport(std::string_view line, int64_t number, const RecordedRun& run) {
  // Bytes outside printable ASCII become '?', and 40 characters are the most that is shown, so a
  // damaged file cannot flood or upset a terminal.
  std::string shown;
  for (const char ch : line.substr(0, 40)) shown += ch >= ' ' && ch <= '~' ? ch : '?';
  if (line.size() > 40) shown += "...";
  std::string report = "the run is cut: its last line \"" + shown + "\" has no line end";
  if (number == 1) return report + ", and nothing before it is whole";
  // The cut line itself was not parsed, so these counts cover exactly the lines before it.
  return report + "; it is whole up to line " + std::to_string(number - 1) + " (" +
         std::to_string(run.Inputs.size()) + " inputs over " + std::to_string(run.Firings) + " firings)";
}

// The text must be what Reader::Command reads back. A key has its code in A alone; the mouse lines
// use A and B as x and y.
std::string InputLine(const RunInput& input) {
  const std::string xy = std::to_string(input.A) + ' ' + std::to_string(input.B);
  switch (input.Kind) {
    case RunInputKind::KeyDown: return "key down " + std::to_string(input.A);
    case RunInputKind::KeyUp: return "key up " + std::to_string(input.A);
    case RunInputKind::MouseDown: return "mouse down " + xy;
    case RunInputKind::MouseUp: return "mouse up " + xy;
    case RunInputKind::MouseMove: return "mouse move " + xy;
    case RunInputKind::Deactivate: return "deactivate";
  }
  return {};
}

}  // namespace

// Looks the command up by its verb in InputVerbs. When no entry matches, as for a tick, `input` is
// left as it was.
bool RunInputOf(const ScriptCommand& command, int64_t firing, RunInput& input) {
  for (const auto& [kind, verb] : InputVerbs) {
    if (verb != command.Kind) continue;
    input = RunInput{};
    input.Kind = kind;
    input.Firing = firing;
    const bool key = kind == RunInputKind::KeyDown || kind == RunInputKind::KeyUp;
    // A script command keeps a key code in Number but a mouse position in X and Y, while RunInput
    // holds either in A and B. RunCommands undoes this mapping.
    input.A = key ? static_cast<int32_t>(command.Number) : command.X;
    input.B = command.Y;
    return true;
  }
  return false;
}

std::vector<ScriptCommand> RunCommands(const RecordedRun& run) {
  std::vector<ScriptCommand> commands;
  // Room for the seed, the start and the closing tick, one command for each setting, and at most
  // two for each input: a tick and the input itself.
  commands.reserve(3 + run.Settings.size() + 2 * run.Inputs.size());
  auto add = [&commands](Verb kind) -> ScriptCommand& {
    commands.emplace_back();
    commands.back().Kind = kind;
    return commands.back();
  };
  add(Verb::Seed).Number = run.Seed;
  add(Verb::Start);
  for (const auto& [name, value] : run.Settings) {
    ScriptCommand& set = add(Verb::Set);
    set.Name = name;
    set.Value = value;
  }
  int64_t played = 0;
  // Adds a tick for the gap since the last one, and none when there is no gap. Inputs at firings
  // 31, 31 and 40 in a run of 50 give tick 31, two inputs, tick 9, one input, tick 10.
  auto ticksUpTo = [&](int64_t firing) {
    if (firing > played) add(Verb::Tick).Number = firing - played;
    played = std::max(played, firing);
  };
  for (const RunInput& input : run.Inputs) {
    ticksUpTo(input.Firing);
    for (const auto& [kind, verb] : InputVerbs) {
      if (kind != input.Kind) continue;
      ScriptCommand& command = add(verb);
      if (kind == RunInputKind::KeyDown || kind == RunInputKind::KeyUp) {
        command.Number = input.A;
      } else if (kind != RunInputKind::Deactivate) {
        command.X = input.A;
        command.Y = input.B;
      }
    }
  }
  // Without this the firings after the last input would be lost, and the replay would stop short
  // of the state the summary describes.
  ticksUpTo(run.Firings);
  return commands;
}

std::string PictureDigest(const Surface& picture) {
  // 64-bit FNV-1a over the size (four little-endian bytes each) and every
  // pixel: any change of the picture shows, and the digest is the same on
  // every machine.
  uint8_t size[8];
  // The shifts 0, 8, 16 and 24 fill bytes 0 to 3 with the width and 4 to 7 with the height, lowest
  // byte first whatever the machine's own order.
  for (int shift = 0; shift < 32; shift += 8) {
    size[shift / 8] = static_cast<uint8_t>(static_cast<uint32_t>(picture.Width) >> shift);
    size[4 + shift / 8] = static_cast<uint8_t>(static_cast<uint32_t>(picture.Height) >> shift);
  }
  // The hash of the size is the starting value for the pixels, so the same bytes laid out as 2 by
  // 8 and as 4 by 4 are hashed from different starts.
  const uint64_t hash = Fnv1a64(picture.Pixels.data(), picture.Pixels.size(), Fnv1a64(size, sizeof size));
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  // Goes from the top four bits down to the lowest, which gives 16 digits with leading zeros kept.
  // The quotes around them make the result a JSON value as it stands.
  for (int shift = 60; shift >= 0; shift -= 4) out += hex[(hash >> shift) & 15];
  return out + '"';
}

// `run` is reset first and filled as lines are read, so after a failure it holds the part before
// the bad line and must not be taken for a whole run.
bool ParseRecordedRun(const std::string& text, RecordedRun& run, std::string& error) {
  run = RecordedRun{};
  Reader reader{run, error};
  if (text.size() > MaxRunBytes)
    return reader.Fail(0, "the run is larger than " + std::to_string(MaxRunBytes) + " bytes");
  int64_t number = 0;
  const std::string_view all(text);
  for (size_t pos = 0; pos < all.size();) {
    const std::string_view line = NextLine(all, pos);
    if (++number > MaxRunLines)
      return reader.Fail(number, "the run has more than " + std::to_string(MaxRunLines) + " lines");
    // A position past the end tells that the last line had no line end. This has to come before
    // the line is parsed, or the "tick 1" left of "tick 12" would be counted as one firing.
    if (pos > all.size()) return reader.Fail(number, CutLineReport(line, number, run));
    // A run is text: no control characters but tabs, no NUL bytes.
    for (char ch : line)
      if (static_cast<unsigned char>(ch) < ' ' && ch != '\t')
        return reader.Fail(number, "a control character");
    const ScriptWords words(line);
    if (words.Count() == 0) continue;
    if (words[0][0] == '#') {
      if (!reader.Comment(number, line)) return false;
    } else if (reader.part == Part::Version) {
      return reader.Fail(number, "not a recorded run (no version line)");
    } else if (!reader.Command(number, words)) {
      return false;
    }
  }
  // Reached when the text was empty or held nothing but blank lines, since any other first line
  // either sets the version or fails.
  if (reader.part == Part::Version) return reader.Fail(number, "not a recorded run (empty)");
  // A pack of no text is no pack: the writer never names one.
  if (!run.Pack.Name.empty() && run.Pack.Text.empty())
    return reader.Fail(number, "the levels line has no pack");
  return true;
}

std::string RunCutReport(const RecordedRun& run) {
  if (run.HasSummary) return {};
  return "the run has no summary (it was cut short): it goes as far as " + std::to_string(run.Inputs.size()) +
         " inputs over " + std::to_string(run.Firings) + " firings";
}

// A version 2 run decides its own levels, so a path given with it is an error rather than a choice
// between two packs. A version 1 run without a path changes nothing and succeeds.
bool UseRunLevels(const RecordedRun& run, const std::string& levelsPath, std::string& report) {
  report.clear();
  if (run.Version >= 2) {
    if (!levelsPath.empty()) {
      report = "the run names the levels it was played on; --levels is not needed\n";
      return false;
    }
    // Goes back to the built-in levels first, so a pack left from an earlier run is not played by
    // one whose Pack.Text is empty.
    UseLevelPack({}, {});
    return run.Pack.Text.empty() || UseRunPack(run.Pack, report);
  }
  return levelsPath.empty() || PlayLevelPackFile(levelsPath, report);
}

bool ReadRunFile(const std::string& path, std::string& text, std::string& error) {
  auto tooLarge = [&error, &path] {
    error = "'" + path + "' is larger than " + std::to_string(MaxRunBytes) + " bytes, more than any run";
    return false;
  };
  if (path != "-") {
    FileRead read = ReadWholeFile(path, MaxRunBytes);
    if (read.TooLarge) return tooLarge();
    if (!read.Ok) {
      error = read.Error;
      return false;
    }
    text = std::move(read.Bytes);
    return true;
  }
  text.clear();
  char buffer[65536];
  // Cleared so that a reason found after the loop comes from these reads and not from some earlier
  // call.
  errno = 0;
  // The test comes before each read, so the text may pass the limit by up to one buffer; that
  // excess is how the check after the loop knows the input was too large.
  while (text.size() <= MaxRunBytes) {
    std::cin.read(buffer, sizeof buffer);
    // The last read usually comes up short and sets the stream's fail state, yet gcount still
    // tells how many bytes arrived; they are kept, and the next round gets 0 and ends the loop.
    // For the same reason bad() is tested afterwards, not fail().
    const std::streamsize got = std::cin.gcount();
    if (got <= 0) break;
    text.append(buffer, static_cast<size_t>(got));
  }
  if (std::cin.bad()) {
    // The stream keeps no reason of its own; the failed read(2) left it.
    const int why = errno;
    error = std::string("cannot read the standard input after ") + std::to_string(text.size()) +
            " bytes: " + (why ? std::strerror(why) : "the read failed");
    return false;
  }
  if (text.size() > MaxRunBytes) return tooLarge();
  return true;
}

// Values are ready JSON text: numbers and booleans go bare, and the picture's digest brings its
// own quotes. The fields are written in this order.
JsonFields RunSummary() {
  auto boolean = [](bool value) { return std::string(value ? "true" : "false"); };
  return {
      {"tick", std::to_string(GlimdraForm.Firings)},
      {"GameState", std::to_string(Game.GameState)},
      {"Paused", boolean(Game.Paused)},
      {"PracticeMode", boolean(Game.PracticeMode)},
      {"Score", std::to_string(Game.Score)},
      {"Lives", std::to_string(Game.Lives)},
      {"Saved", std::to_string(Levels.Saved)},
      {"LevelNo", std::to_string(Levels.LevelNo)},
      {"LevelTicks", std::to_string(Levels.LevelTicks)},
      {"PlayerCol", std::to_string(Hero.PlayerCol)},
      {"PlayerRow", std::to_string(Hero.PlayerRow)},
      {"MenuSel", std::to_string(Game.MenuSel)},
      {"SoundOn", boolean(Sound.SoundOn)},
      {"RandSeed", std::to_string(RandSeed)},
      {"Picture", PictureDigest(GlimdraForm.Screen)},
  };
}

// Joins the fields without escaping, so names must need none and values must already be JSON:
// "tick" with 250 gives {"tick":250}. A length above 1 means a field follows the opening brace and
// a comma is due.
std::string SummaryJson(const JsonFields& fields) {
  std::string out = "{";
  for (const auto& field : fields) {
    if (out.size() > 1) out += ',';
    out += '"' + field.first + "\":" + field.second;
  }
  return out + '}';
}

RunWriter::RunWriter(std::FILE* file, const std::string& program, const std::string& name)
    : file_(file), program_(program), name_(name) {}

// All output passes through here. With a null file, or after the first failure, it does nothing,
// so the other methods need no checks of their own.
void RunWriter::Line(const std::string& text) {
  if (!file_ || failed_) return;
  // The line and its end in one write, taken back if it fails part-way: a
  // full disk leaves the run whole up to its last line, never "tick 1" of
  // "tick 12", which would read as another run.
  std::string why;
  if (AppendWhole(file_, text + '\n', why)) return;
  failed_ = true;
  // Told at once: a player who goes on playing would otherwise learn only
  // after the whole game that none of it was kept.
  ReportProblem("cannot write the run to '" + name_ + "' (" + why + ")" +
                (begun_ ? "; the rest of this run is not recorded" : ""));
}

// Brings the file up to `firing` with one tick line for the difference: with 31 written, 40 gives
// "tick 9" and another 40 gives nothing. The max keeps the count from running backwards.
void RunWriter::TicksUpTo(int64_t firing) {
  if (firing > written_) Line("tick " + std::to_string(firing - written_));
  written_ = std::max(written_, firing);
}

// Must come before Input and Finish, as the reader takes the version line first, then the pack,
// the seed, start and the settings in this order.
void RunWriter::Begin(uint32_t seed, const RunSettings& settings, const RunPack& pack) {
  Line(RunVersionPrefix + std::to_string(RunFormatVersion));
  Line("# A recorded run of " + program_ + ". Watch it with: glimdra --play FILE");
  Line("# Check it without a display with: glimdra-replay --verify FILE");
  // The name is written only along with a text, because the reader refuses a levels line that no
  // pack text follows.
  if (!pack.Text.empty()) {
    Line(RunLevelsPrefix + EncodeRunText(pack.Name));
    for (size_t pos = 0;;) {
      const size_t end = std::min(pack.Text.find('\n', pos), pack.Text.size());
      const std::string encoded = EncodeRunText(pack.Text.substr(pos, end - pos));
      // An empty line is written without a trailing space. Lines are encoded one at a time, after
      // the split, so the line feeds of the pack become line ends of the run.
      Line(encoded.empty() ? std::string(RunPackLine) : std::string(RunPackLine) + ' ' + encoded);
      if (end == pack.Text.size()) break;
      pos = end + 1;
    }
  }
  Line("seed " + std::to_string(seed));
  Line("start");
  for (const auto& setting : settings) Line("set " + setting.first + ' ' + setting.second);
  // Set after the header, so a failure within it is reported without speaking of the rest of the
  // run.
  begun_ = true;
}

// The ticks go first, since an input's place in the file is told by the ticks above it.
void RunWriter::Input(const RunInput& input) {
  if (finished_) return;
  TicksUpTo(input.Firing);
  Line(InputLine(input));
}

// Writes the firings since the last input, then the summary, which must be the last line with
// data. Later calls of Input or Finish do nothing, as the reader refuses commands after a summary
// and a second summary.
void RunWriter::Finish(int64_t firings, const JsonFields& summary) {
  if (finished_) return;
  TicksUpTo(firings);
  Line(RunSummaryPrefix + SummaryJson(summary));
  finished_ = true;
}

}  // namespace glimdra
