/*
 * Turns the text of an options file into PlayerOptions, and changes one setting in such a text
 * while keeping its other lines. Both directions take lines apart with SplitLines and ParseLine,
 * so a section or key that is recognised when read is also found when changed. ReadOptionsText
 * follows the current section from line to line and puts a message in `problems` for a line it
 * skips as damaged. RememberOption chains the writing side: read the file, run SetOptionInText,
 * replace the file. The split lines are views, so the text behind them must outlive them.
 */
#include "options_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/posix_calls.h"
#include "shell/atomic_file.h"

namespace glimdra::sdl {

namespace {

// The lines of the text, as std::getline gives them: a last line without its
// line end counts, a final line end makes no empty line after it.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // Counted first so that the list is made once: growing it cost more than
  // reading the lines.
  size_t count = 1;
  const char* const last = text.data() + text.size();
  // memchr jumps to the next line end and ++at steps past it. "a\nb" counts 2 and gives 2 lines;
  // "a\n" also counts 2 but gives 1, so the count is an upper bound, good enough for the reserve.
  for (const char* at = text.data(); at != last; ++at) {
    at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(last - at)));
    if (!at) break;
    ++count;
  }
  std::vector<std::string_view> lines;
  lines.reserve(count);
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// Dropping '\r' as well lets a file with CR LF line ends read like one with plain LF.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Changes A to Z only, so other bytes, such as those of UTF-8 letters, pass through in any locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return lower;
}

bool ParseNumber(std::string_view text, int32_t low, int32_t high, int32_t& value) {
  // Nine digits at most keep the sum below within int32_t (999999999 fits). Signs and inner spaces
  // are refused, leading zeros are not: "007" gives 7. On failure `value` is left alone.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  int32_t parsed = 0;
  for (char digit : text) parsed = parsed * 10 + (digit - '0');
  if (parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

bool ParseSwitch(std::string_view text, bool& value) {
  const std::string word = Lower(text);
  if (word == "true" || word == "yes" || word == "on" || word == "1") {
    value = true;
    return true;
  }
  if (word == "false" || word == "no" || word == "off" || word == "0") {
    value = false;
    return true;
  }
  return false;
}

// In lower case, because IsGameKey compares exactly and ParseLine has already lowered the name.
const char* const GameKeys[] = {"left", "right", "up", "down", "pause", "end"};

bool IsGameKey(const std::string& key) {
  for (const char* name : GameKeys)
    if (key == name) return true;
  return false;
}

// One line taken apart: a section header, a setting, or neither. Value looks
// into the line it came from.
struct ParsedLine {
  enum { Blank, Section, Setting, Damaged } Kind = Blank;
  std::string Name;  // the section, or the key (lower case)
  std::string_view Value;
};

ParsedLine ParseLine(std::string_view raw) {
  ParsedLine out;
  const std::string_view line = Trim(raw);
  if (line.empty() || line[0] == ';' || line[0] == '#') return out;
  if (line[0] == '[') {
    if (line.back() != ']' || line.size() < 3) {
      // For a damaged line Value carries the reason, a literal, instead of a part of the line.
      out.Kind = ParsedLine::Damaged;
      out.Value = "a section name must be closed with ']'";
      return out;
    }
    out.Kind = ParsedLine::Section;
    out.Name = Lower(Trim(line.substr(1, line.size() - 2)));
    return out;
  }
  // The first '=' divides the line, so a value may contain more of them: "left = =" gives the key
  // "left" and the value "=". A ';' or '#' after the value belongs to the value, since comments
  // are recognised only at the start of a line.
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos || Trim(line.substr(0, equals)).empty()) {
    out.Kind = ParsedLine::Damaged;
    out.Value = "expected 'key = value'";
    return out;
  }
  out.Kind = ParsedLine::Setting;
  out.Name = Lower(Trim(line.substr(0, equals)));
  out.Value = Trim(line.substr(equals + 1));
  return out;
}

}  // namespace

PlayerOptions ReadOptionsText(const std::string& text, std::vector<std::string>& problems) {
  PlayerOptions options;
  std::string section;
  int32_t number = 0;
  for (const std::string_view raw : SplitLines(text)) {
    ++number;
    const ParsedLine line = ParseLine(raw);
    auto damaged = [&](std::string_view why, std::string_view value = {}, std::string_view after = {}) {
      constexpr std::string_view skipped = "; the line is skipped";
      std::string problem = "line " + std::to_string(number) + ": ";
      problem.reserve(problem.size() + why.size() + value.size() + after.size() + skipped.size());
      problem.append(why).append(value).append(after).append(skipped);
      problems.push_back(std::move(problem));
    };
    if (line.Kind == ParsedLine::Damaged) {
      damaged(line.Value);
      continue;
    }
    if (line.Kind == ParsedLine::Section) section = line.Name;
    // A setting whose section or key matches no branch below is passed over without a message.
    // When scale, fullscreen or volume is given twice, the later valid line wins.
    if (line.Kind != ParsedLine::Setting) continue;
    if (section == "window" && line.Name == "scale") {
      int32_t scale = 0;
      if (ParseNumber(line.Value, 1, 16, scale))
        options.Scale = scale;
      else
        damaged("scale must be a whole number from 1 to 16, not '", line.Value, "'");
    } else if (section == "window" && line.Name == "fullscreen") {
      bool on = false;
      if (ParseSwitch(line.Value, on))
        options.FullScreen = on;
      else
        damaged("fullscreen must be true or false, not '", line.Value, "'");
    } else if (section == "sound" && line.Name == "volume") {
      int32_t volume = 0;
      if (ParseNumber(line.Value, 0, 100, volume))
        options.Volume = volume;
      else
        damaged("volume must be a whole number from 0 to 100, not '", line.Value, "'");
    } else if (section == "keys" && IsGameKey(line.Name)) {
      // Key lines add up instead of replacing each other. The value is copied because it is a view
      // into `text`, and the line number goes along so that a later complaint about the key can
      // name its line.
      if (line.Value.empty())
        damaged(line.Name, " needs a key name");
      else
        options.Keys.push_back({line.Name, std::string(line.Value), number});
    }
  }
  return options;
}

std::string SetOptionInText(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value) {
  std::vector<std::string_view> lines = SplitLines(text);
  const std::string wanted = Lower(section), wantedKey = Lower(key);
  // `lines` will hold views of these two strings, so they must live until `out` has been put
  // together.
  const std::string newLine = key + " = " + value;
  const std::string header = "[" + section + "]";
  std::string current;
  bool found = false;
  size_t keyLine = lines.size();  // the key's last line in the section
  size_t sectionEnd = 0;          // after the section's last setting
  for (size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = ParseLine(lines[i]);
    if (line.Kind == ParsedLine::Section) current = line.Name;
    if (current != wanted) continue;
    if (line.Kind == ParsedLine::Section) found = true;
    // Blank lines and comments do not move the end. With "[window]", "scale = 2", "" and "[sound]"
    // it stays at 2, so a new window setting goes in before the blank line.
    if (line.Kind == ParsedLine::Section || line.Kind == ParsedLine::Setting) sectionEnd = i + 1;
    if (line.Kind == ParsedLine::Setting && line.Name == wantedKey) keyLine = i;
  }
  if (keyLine < lines.size()) {
    // Of several lines with this key the last is rewritten, as that is the one whose value counts
    // for the reader.
    lines[keyLine] = newLine;
  } else if (found) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
  } else {
    // An empty line sets the new section off from the text before it, unless one is there already.
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back(header);
    lines.push_back(newLine);
  }
  std::string out;
  // The 4 covers the line ends that can be added: one for an unfinished last line, one for the
  // separating empty line, and one each for the header and the setting.
  out.reserve(text.size() + header.size() + newLine.size() + 4);
  for (const std::string_view line : lines) out.append(line).push_back('\n');
  return out;
}

std::string ReadOptionsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool RememberOption(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
  if (path.empty()) return false;
  // The folder and its parents, as the XDG rules ask for a missing one.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    // Goes from the outermost folder inwards, since mkdir makes one level at a time: "/a/b/f.ini"
    // gives "/a", then "/a/b". A folder that exists already is fine.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  // A file that does not exist yet reads as empty text, so the first option remembered creates it
  // with just its section and setting.
  const std::string text = SetOptionInText(ReadOptionsFile(path), section, key, value);
  return ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace glimdra::sdl
