#include "app/options_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "base/game_keys.h"
#include "base/text_lines.h"
#include "base/text_parse.h"
#include "platform/atomic_file.h"
#include "platform/files.h"

namespace glimdra {

namespace {

// One line of the file: its text, and the end it had ("\n", "\r\n", a lone
// "\r" as old Mac editors write, or nothing for a last line without one).
struct TextLine {
  std::string_view Body;
  std::string_view End;
};

// The line that starts at `pos`; moves `pos` past it and its end. Call while
// pos < text.size().
TextLine NextTextLine(std::string_view text, size_t& pos) {
  const size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    const TextLine line{text.substr(pos), {}};
    pos = text.size();
    return line;
  }
  const size_t endSize = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
  const TextLine line{text.substr(pos, end - pos), text.substr(end, endSize)};
  pos = end + endSize;
  return line;
}

// The lines of the text: a last line without its line end counts, a final
// line end makes no empty line after it.
std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  lines.reserve(CountLineEnds(text) + 1);
  for (size_t pos = 0; pos < text.size();) lines.push_back(NextTextLine(text, pos));
  return lines;
}

// The sections this version reads and the keys of each; a section is named
// once, at its header, rather than at every line under it.
enum class KnownSection { None, Unknown, Window, Sound, Keys };

struct SectionKeys {
  KnownSection Section;
  const char* Name;
  std::vector<std::string_view> Keys;
};

const std::vector<SectionKeys>& KnownSections() {
  static const std::vector<SectionKeys> sections = [] {
    std::vector<SectionKeys> list = {{KnownSection::Window, "window", {"scale", "fullscreen"}},
                                     {KnownSection::Sound, "sound", {"volume"}},
                                     {KnownSection::Keys, "keys", {}}};
    for (const GameKeyName& key : GameKeyNames) list.back().Keys.push_back(key.Name);
    return list;
  }();
  return sections;
}

const SectionKeys* SectionNamed(std::string_view name) {
  for (const SectionKeys& known : KnownSections())
    if (SameWordIgnoringCase(name, known.Name)) return &known;
  return nullptr;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The number of letters to insert, remove, change or swap with their
// neighbour to make one word of the other, ignoring letter case.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t change = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

// The known word `name` is most likely a slip for: one letter off in a short
// word, two in a longer one. Empty when none is that close.
std::string_view NearestOf(std::string_view name, const std::vector<std::string_view>& known) {
  // Far longer than any known word: not a slip, and not worth the work.
  if (name.size() > 16) return {};
  std::string_view best;
  size_t bestDistance = 0;
  for (const std::string_view word : known) {
    const size_t distance = Distance(name, word);
    const size_t allowed = word.size() <= 4 ? 1 : 2;
    if (distance <= allowed && (best.empty() || distance < bestDistance))
      best = word, bestDistance = distance;
  }
  return best;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Where a comment at the end of the line begins: the first ';' or '#' after
// a space or tab, looked for from `from`. The line's size when there is none.
size_t CommentStart(std::string_view line, size_t from) {
  for (size_t i = std::max<size_t>(from, 1); i < line.size(); ++i)
    if ((line[i] == ';' || line[i] == '#') && IsBlank(line[i - 1])) return i;
  return line.size();
}

// One line taken apart: a section header, a setting, or neither. Name and
// Value look into the line they came from; Name keeps the player's case.
struct ParsedLine {
  enum { Blank, Section, Setting, Damaged } Kind = Blank;
  std::string_view Name;  // the section, or the key
  std::string_view Value;
  // Where the setting's value ends in the line: what follows (the spaces and
  // a comment) is kept when the value is replaced.
  size_t ValueEnd = 0;
};

// `raw` is one line without its end. A comment at the end of a line begins
// with ';' or '#' after a space; a value that is itself one of those two
// signs (a key name) is the first thing after the '='.
ParsedLine ParseLine(std::string_view raw) {
  ParsedLine out;
  const size_t first = raw.find_first_not_of(" \t");
  if (first == std::string_view::npos || raw[first] == ';' || raw[first] == '#') return out;
  if (raw[first] == '[') {
    const size_t close = raw.find(']', first);
    const std::string_view line =
        Trim(raw.substr(0, CommentStart(raw, close == std::string_view::npos ? raw.size() : close + 1)));
    if (line.back() != ']' || line.size() < 3) {
      out.Kind = ParsedLine::Damaged;
      out.Value = "a section name must be closed with ']'";
      return out;
    }
    out.Kind = ParsedLine::Section;
    out.Name = Trim(line.substr(1, line.size() - 2));
    return out;
  }
  const size_t equals = raw.find('=');
  const std::string_view key =
      equals == std::string_view::npos ? std::string_view() : Trim(raw.substr(0, equals));
  if (key.empty()) {
    out.Kind = ParsedLine::Damaged;
    out.Value = "expected 'key = value'";
    return out;
  }
  const size_t valueStart = std::min(raw.size(), raw.find_first_not_of(" \t", equals + 1));
  const std::string_view value = Trim(raw.substr(valueStart, CommentStart(raw, valueStart + 1) - valueStart));
  out.Kind = ParsedLine::Setting;
  out.Name = key;
  out.Value = value;
  out.ValueEnd = valueStart + value.size();
  return out;
}

// What the player is told of a section this version does not read: a slip
// of a known name is named with it. Any other is a later version's (or the
// player's own) and is kept without a word: "" then.
std::string UnknownSectionProblem(std::string_view name) {
  std::vector<std::string_view> names;
  for (const SectionKeys& known : KnownSections()) names.push_back(known.Name);
  const std::string_view nearest = NearestOf(name, names);
  if (nearest.empty()) return {};
  return "[" + std::string(name) + "]: did you mean [" + std::string(nearest) +
         "]? (no such section; its lines are ignored)";
}

// The same for a key that `section` (null before any section) does not
// have: a key of another section is named with its own, a slip with the key
// it is nearest to.
std::string UnknownKeyProblem(std::string_view key, const SectionKeys* section) {
  const std::string shown = std::string(key) + ": ";
  for (const SectionKeys& known : KnownSections())
    for (const std::string_view word : known.Keys)
      if (SameWordIgnoringCase(key, word) && &known != section)
        return shown + "a key of [" + known.Name + "]" +
               (section ? ", not of [" + std::string(section->Name) + "]"
                        : std::string(", not in any section")) +
               "; the line is ignored";
  const std::string_view nearest = section ? NearestOf(key, section->Keys) : std::string_view();
  if (nearest.empty()) return {};
  return shown + "did you mean " + std::string(nearest) + "? (no such key in [" + section->Name +
         "]; the line is ignored)";
}

}  // namespace

PlayerOptions ReadOptionsText(const std::string& text, std::vector<std::string>& problems) {
  PlayerOptions options;
  KnownSection section = KnownSection::None;
  std::string_view sectionName;
  int32_t number = 0;
  for (size_t pos = ByteOrderMarkSize(text); pos < text.size();) {
    ++number;
    const ParsedLine line = ParseLine(NextTextLine(text, pos).Body);
    const std::string at = "line " + std::to_string(number) + ": ";
    auto damaged = [&](std::string_view why, std::string_view value = {}, std::string_view after = {}) {
      constexpr std::string_view skipped = "; the line is skipped";
      std::string problem = at;
      problem.reserve(problem.size() + why.size() + value.size() + after.size() + skipped.size());
      problem.append(why).append(value).append(after).append(skipped);
      problems.push_back(std::move(problem));
    };
    if (line.Kind == ParsedLine::Damaged) {
      damaged(line.Value);
      continue;
    }
    if (line.Kind == ParsedLine::Section) {
      const SectionKeys* known = SectionNamed(line.Name);
      section = known ? known->Section : KnownSection::Unknown;
      sectionName = line.Name;
      if (const std::string slip = known ? std::string() : UnknownSectionProblem(line.Name); !slip.empty())
        problems.push_back(at + slip);
    }
    if (line.Kind != ParsedLine::Setting) continue;
    const GameKeyName* gameKey = nullptr;
    if (section == KnownSection::Window && SameWordIgnoringCase(line.Name, "scale")) {
      int32_t scale = 0;
      if (ParseInteger(line.Value, scale, 1, 16))
        options.Scale = scale;
      else
        damaged("scale must be a whole number from 1 to 16, not '", line.Value, "'");
    } else if (section == KnownSection::Window && SameWordIgnoringCase(line.Name, "fullscreen")) {
      bool on = false;
      if (ParseSwitch(line.Value, on))
        options.FullScreen = on;
      else
        damaged("fullscreen must be true or false, not '", line.Value, "'");
    } else if (section == KnownSection::Sound && SameWordIgnoringCase(line.Name, "volume")) {
      int32_t volume = 0;
      if (ParseInteger(line.Value, volume, 0, 100))
        options.Volume = volume;
      else
        damaged("volume must be a whole number from 0 to 100, not '", line.Value, "'");
    } else if (section == KnownSection::Keys && (gameKey = FindGameKey(line.Name)) != nullptr) {
      if (line.Value.empty())
        damaged(gameKey->Name, " needs a key name");
      else
        options.Keys.push_back({gameKey->Name, std::string(line.Value), number});
    } else if (section != KnownSection::Unknown) {
      // The lines of an unknown section are its own business.
      const SectionKeys* known = section == KnownSection::None ? nullptr : SectionNamed(sectionName);
      if (const std::string slip = UnknownKeyProblem(line.Name, known); !slip.empty())
        problems.push_back(at + slip);
    }
  }
  return options;
}

std::string SetOptionInText(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value) {
  // A byte order mark stays where it is, before the first line.
  const std::string_view mark = std::string_view(text).substr(0, ByteOrderMarkSize(text));
  std::vector<TextLine> lines = SplitLines(std::string_view(text).substr(mark.size()));
  // Every line keeps its own end; the lines added take that of the file's
  // first line.
  const std::string_view end = !lines.empty() && !lines.front().End.empty() ? lines.front().End : "\n";
  const std::string newLine = key + " = " + value;
  const std::string header = "[" + section + "]";
  std::string replaced;  // the replaced line, its comment kept
  std::string_view current;
  bool found = false;
  size_t keyLine = lines.size();  // the key's last line in the section
  size_t sectionEnd = 0;          // after the section's last setting
  size_t keyValueEnd = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = ParseLine(lines[i].Body);
    if (line.Kind == ParsedLine::Section) current = line.Name;
    if (!SameWordIgnoringCase(current, section)) continue;
    if (line.Kind == ParsedLine::Section) found = true;
    if (line.Kind == ParsedLine::Section || line.Kind == ParsedLine::Setting) sectionEnd = i + 1;
    if (line.Kind == ParsedLine::Setting && SameWordIgnoringCase(line.Name, key)) {
      keyLine = i;
      keyValueEnd = line.ValueEnd;
    }
  }
  if (keyLine < lines.size()) {
    replaced = newLine + std::string(lines[keyLine].Body.substr(keyValueEnd));
    lines[keyLine].Body = replaced;
  } else if (found) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), TextLine{newLine, end});
  } else {
    if (!lines.empty() && !Trim(lines.back().Body).empty()) lines.push_back({{}, end});
    lines.push_back({header, end});
    lines.push_back({newLine, end});
  }
  std::string out(mark);
  out.reserve(text.size() + header.size() + newLine.size() + 4);
  // A last line without an end keeps having none; only a line added after
  // it gives it one.
  for (size_t i = 0; i < lines.size(); ++i)
    out.append(lines[i].Body).append(lines[i].End.empty() && i + 1 < lines.size() ? end : lines[i].End);
  return out;
}

bool ReadOptionsFile(const std::string& path, std::string& text, std::string& error) {
  FileRead read = ReadWholeFile(path, MaxOptionsFileSize);
  if (!read.Ok && !read.Missing) {
    error = read.Error;
    return false;
  }
  text = std::move(read.Bytes);
  return true;
}

bool RememberOption(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value, std::string& error) {
  if (path.empty()) {
    error = "there is no options file";
    return false;
  }
  // The folder and its parents, as the XDG rules ask for a missing one.
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash), 0700, error))
    return false;
  std::string text;
  if (!ReadOptionsFile(path, text, error)) return false;
  text = SetOptionInText(text, section, key, value);
  // Never a file that the next start would refuse to read.
  if (text.size() > MaxOptionsFileSize) {
    error = "cannot save '" + path + "': it would be larger than " + std::to_string(MaxOptionsFileSize) +
            " bytes";
    return false;
  }
  return ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace glimdra
