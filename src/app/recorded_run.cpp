#include "app/recorded_run.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "app/form.h"
#include "base/random.h"
#include "base/text_lines.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

// The words of a line, split at spaces and tabs (the only blanks a line may
// hold), as views into it. No command takes more than three arguments; the
// words past the fifth are only counted, so their command can refuse them.
struct Words {
  static constexpr size_t Kept = 5;
  std::array<std::string_view, Kept> Word;
  size_t Count = 0;

  explicit Words(std::string_view line) {
    size_t at = 0;
    while (true) {
      at = line.find_first_not_of(" \t", at);
      if (at == std::string_view::npos) return;
      size_t end = line.find_first_of(" \t", at);
      if (end == std::string_view::npos) end = line.size();
      if (Count < Kept) Word[Count] = line.substr(at, end - at);
      ++Count;
      at = end;
    }
  }
  std::string_view operator[](size_t i) const { return Word[i]; }
};

// A decimal whole number within [low, high] and nothing after it (blanks
// and a sign may lead, as the C library's reader took them).
bool ParseWhole(std::string_view text, int64_t low, int64_t high, int64_t& value) {
  const size_t first = text.find_first_not_of(" \t");
  text.remove_prefix(first == std::string_view::npos ? text.size() : first);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (text.empty() || text[0] == '-') return false;
  }
  int64_t parsed = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
  if (result.ec != std::errc() || result.ptr != end || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseInt32(std::string_view text, int32_t& value) {
  int64_t wide = 0;
  if (!ParseWhole(text, INT32_MIN, INT32_MAX, wide)) return false;
  value = static_cast<int32_t>(wide);
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Where a line may stand: the header (seed, start, settings) comes before
// the first tick or input.
enum class Part { Version, Header, Started, Inputs, Summary };

struct Reader {
  RecordedRun& run;
  std::string& error;
  Part part = Part::Version;

  bool Fail(int64_t number, const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  }

  bool Comment(int64_t number, std::string_view line) {
    const std::string_view versionPrefix = RunVersionPrefix, summaryPrefix = RunSummaryPrefix;
    if (part == Part::Version) {
      if (!StartsWith(line, versionPrefix))
        return Fail(number,
                    "not a recorded run (it must begin with \"" + std::string(versionPrefix) + "N\")");
      int64_t version = 0;
      if (!ParseWhole(line.substr(versionPrefix.size()), 1, INT32_MAX, version))
        return Fail(number, "the version is not a number");
      if (version > RunFormatVersion)
        return Fail(number, "the run has version " + std::to_string(version) +
                                "; this program reads version " + std::to_string(RunFormatVersion));
      part = Part::Header;
      return true;
    }
    if (StartsWith(line, summaryPrefix)) {
      if (part == Part::Summary) return Fail(number, "a second summary");
      if (!ReadFlatJsonObject(std::string(line.substr(summaryPrefix.size())), run.Summary))
        return Fail(number, "the summary is not a JSON object");
      run.HasSummary = true;
      part = Part::Summary;
    }
    return true;  // any other comment is for people
  }

  bool Command(int64_t number, const Words& w) {
    const std::string_view command = w[0];
    const size_t args = w.Count - 1;
    if (part == Part::Summary) return Fail(number, "a command after the summary");
    if (command == "seed") {
      int64_t seed = 0;
      if (part != Part::Header) return Fail(number, "the seed must come first");
      if (args != 1 || !ParseWhole(w[1], 0, UINT32_MAX, seed))
        return Fail(number, "seed takes one number from 0 to 4294967295");
      run.Seed = static_cast<uint32_t>(seed);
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
      const char* const wrong = "set takes a starting setting and a value it can hold";
      if (args != 2) return Fail(number, wrong);
      RunSettings::value_type setting(w[1], w[2]);  // made once, checked, then moved into the run
      if (!IsRunSetting(setting.first, setting.second)) return Fail(number, wrong);
      run.Settings.push_back(std::move(setting));
      return true;
    }
    part = Part::Inputs;
    if (command == "tick") {
      int64_t count = 1;
      if (args > 1 || (args == 1 && !ParseWhole(w[1], 0, INT64_MAX / 2, count)))
        return Fail(number, "tick takes an optional count of 0 or more");
      if (run.Firings > INT64_MAX / 2 - count) return Fail(number, "too many ticks");
      run.Firings += count;
      return true;
    }
    RunInput input;
    input.Firing = run.Firings;
    if (command == "key") {
      if (args != 2 || (w[1] != "down" && w[1] != "up") || !ParseInt32(w[2], input.A))
        return Fail(number, "key takes down or up and a key code");
      input.Kind = w[1] == "down" ? RunInputKind::KeyDown : RunInputKind::KeyUp;
    } else if (command == "mouse") {
      if (args != 3 || !ParseInt32(w[2], input.A) || !ParseInt32(w[3], input.B))
        return Fail(number, "mouse takes down, up or move and two coordinates");
      if (w[1] == "down")
        input.Kind = RunInputKind::MouseDown;
      else if (w[1] == "up")
        input.Kind = RunInputKind::MouseUp;
      else if (w[1] == "move")
        input.Kind = RunInputKind::MouseMove;
      else
        return Fail(number, "mouse takes down, up or move and two coordinates");
    } else if (command == "deactivate") {
      if (args != 0) return Fail(number, "deactivate takes nothing");
      input.Kind = RunInputKind::Deactivate;
    } else {
      return Fail(number, "a recorded run has no command " + std::string(command));
    }
    run.Inputs.push_back(input);
    return true;
  }
};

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

std::string PictureDigest(const Surface& picture) {
  // 64-bit FNV-1a over the size and every pixel: any change of the picture
  // shows, and the digest is the same on every machine.
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
  for (int32_t value : {picture.Width, picture.Height})
    for (int shift = 0; shift < 32; shift += 8)
      mix(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
  for (uint8_t pixel : picture.Pixels) mix(pixel);
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (int shift = 60; shift >= 0; shift -= 4) out += hex[(hash >> shift) & 15];
  return out + '"';
}

bool ParseRecordedRun(const std::string& text, RecordedRun& run, std::string& error) {
  run = RecordedRun{};
  Reader reader{run, error};
  int64_t number = 0;
  const std::string_view all(text);
  for (size_t pos = 0; pos < all.size();) {
    const std::string_view line = NextLine(all, pos);
    ++number;
    // A run is text: no control characters but tabs, no NUL bytes.
    for (char ch : line)
      if (static_cast<unsigned char>(ch) < ' ' && ch != '\t')
        return reader.Fail(number, "a control character");
    const Words words(line);
    if (words.Count == 0) continue;
    if (words[0][0] == '#') {
      if (!reader.Comment(number, line)) return false;
    } else if (reader.part == Part::Version) {
      return reader.Fail(number, "not a recorded run (no version line)");
    } else if (!reader.Command(number, words)) {
      return false;
    }
  }
  if (reader.part == Part::Version) return reader.Fail(number, "not a recorded run (empty)");
  return true;
}

void DeliverRunInput(const RunInput& input) {
  switch (input.Kind) {
    case RunInputKind::KeyDown: FormKeyDown(input.A); break;
    case RunInputKind::KeyUp: FormKeyUp(input.A); break;
    case RunInputKind::MouseDown: ScreenMouseDown(input.A, input.B); break;
    case RunInputKind::MouseUp: ScreenMouseUp(input.A, input.B); break;
    case RunInputKind::MouseMove: ScreenMouseMove(input.A, input.B); break;
    case RunInputKind::Deactivate: AppDeactivate(); break;
  }
}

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

std::string SummaryJson(const JsonFields& fields) {
  std::string out = "{";
  for (const auto& field : fields) {
    if (out.size() > 1) out += ',';
    out += '"' + field.first + "\":" + field.second;
  }
  return out + '}';
}

RunWriter::RunWriter(std::FILE* file, const std::string& program) : file_(file), program_(program) {}

void RunWriter::Line(const std::string& text) {
  if (!file_ || failed_) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fputc('\n', file_) == EOF ||
      std::fflush(file_) != 0)
    failed_ = true;
}

void RunWriter::TicksUpTo(int64_t firing) {
  if (firing > written_) Line("tick " + std::to_string(firing - written_));
  written_ = std::max(written_, firing);
}

void RunWriter::Begin(uint32_t seed, const RunSettings& settings) {
  Line(RunVersionPrefix + std::to_string(RunFormatVersion));
  Line("# A recorded run of " + program_ + ". Watch it with: glimdra --play FILE");
  Line("# Check it without a display with: glimdra-replay --verify FILE");
  Line("seed " + std::to_string(seed));
  Line("start");
  for (const auto& setting : settings) Line("set " + setting.first + ' ' + setting.second);
}

void RunWriter::Input(const RunInput& input) {
  if (finished_) return;
  TicksUpTo(input.Firing);
  Line(InputLine(input));
}

void RunWriter::Finish(int64_t firings, const JsonFields& summary) {
  if (finished_) return;
  TicksUpTo(firings);
  Line(RunSummaryPrefix + SummaryJson(summary));
  finished_ = true;
}

}  // namespace glimdra
