#include "app/options_file.h"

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

namespace glimdra::sdl {

namespace {

// The lines of the text, as std::getline gives them: a last line without its
// line end counts, a final line end makes no empty line after it. A CR stays
// in its line, so that a rewritten file keeps the player's line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
  // Counted first so that the list is made once: growing it cost more than
  // reading the lines.
  std::vector<std::string_view> lines;
  lines.reserve(CountLineEnds(text) + 1);
  for (size_t pos = 0; pos < text.size();) lines.push_back(NextLineKeepingCr(text, pos));
  return lines;
}

// The sections this version reads; a section is named once, at its header,
// rather than at every line under it.
enum class KnownSection { Unknown, Window, Sound, Keys };

KnownSection SectionNamed(std::string_view name) {
  if (SameWordIgnoringCase(name, "window")) return KnownSection::Window;
  if (SameWordIgnoringCase(name, "sound")) return KnownSection::Sound;
  if (SameWordIgnoringCase(name, "keys")) return KnownSection::Keys;
  return KnownSection::Unknown;
}

// One line taken apart: a section header, a setting, or neither. Name and
// Value look into the line they came from; Name keeps the player's case.
struct ParsedLine {
  enum { Blank, Section, Setting, Damaged } Kind = Blank;
  std::string_view Name;  // the section, or the key
  std::string_view Value;
};

ParsedLine ParseLine(std::string_view raw) {
  ParsedLine out;
  const std::string_view line = Trim(raw);
  if (line.empty() || line[0] == ';' || line[0] == '#') return out;
  if (line[0] == '[') {
    if (line.back() != ']' || line.size() < 3) {
      out.Kind = ParsedLine::Damaged;
      out.Value = "a section name must be closed with ']'";
      return out;
    }
    out.Kind = ParsedLine::Section;
    out.Name = Trim(line.substr(1, line.size() - 2));
    return out;
  }
  const size_t equals = line.find('=');
  const std::string_view key =
      equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
  if (key.empty()) {
    out.Kind = ParsedLine::Damaged;
    out.Value = "expected 'key = value'";
    return out;
  }
  out.Kind = ParsedLine::Setting;
  out.Name = key;
  out.Value = Trim(line.substr(equals + 1));
  return out;
}

}  // namespace

PlayerOptions ReadOptionsText(const std::string& text, std::vector<std::string>& problems) {
  PlayerOptions options;
  KnownSection section = KnownSection::Unknown;
  int32_t number = 0;
  for (size_t pos = ByteOrderMarkSize(text); pos < text.size();) {
    ++number;
    const ParsedLine line = ParseLine(NextLine(text, pos));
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
    if (line.Kind == ParsedLine::Section) section = SectionNamed(line.Name);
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
    }
  }
  return options;
}

std::string SetOptionInText(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value) {
  // A byte order mark stays where it is, before the first line.
  const std::string_view mark = std::string_view(text).substr(0, ByteOrderMarkSize(text));
  std::vector<std::string_view> lines = SplitLines(std::string_view(text).substr(mark.size()));
  // Lines of a file written with CR LF keep the CR: the one replaced its own,
  // the ones added that of the file's first line.
  const auto endsInCr = [](std::string_view line) { return !line.empty() && line.back() == '\r'; };
  const std::string_view cr = !lines.empty() && endsInCr(lines.front()) ? "\r" : "";
  const std::string newLine = key + " = " + value;
  const std::string newLineCr = newLine + '\r';
  const std::string header = "[" + section + "]" + std::string(cr);
  std::string_view current;
  bool found = false;
  size_t keyLine = lines.size();  // the key's last line in the section
  size_t sectionEnd = 0;          // after the section's last setting
  for (size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = ParseLine(lines[i]);
    if (line.Kind == ParsedLine::Section) current = line.Name;
    if (!SameWordIgnoringCase(current, section)) continue;
    if (line.Kind == ParsedLine::Section) found = true;
    if (line.Kind == ParsedLine::Section || line.Kind == ParsedLine::Setting) sectionEnd = i + 1;
    if (line.Kind == ParsedLine::Setting && SameWordIgnoringCase(line.Name, key)) keyLine = i;
  }
  const std::string_view added = cr.empty() ? newLine : newLineCr;
  if (keyLine < lines.size()) {
    lines[keyLine] = endsInCr(lines[keyLine]) ? newLineCr : newLine;
  } else if (found) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), added);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back(cr);
    lines.push_back(header);
    lines.push_back(added);
  }
  std::string out(mark);
  out.reserve(text.size() + header.size() + newLine.size() + 4);
  for (const std::string_view line : lines) out.append(line).push_back('\n');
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

}  // namespace glimdra::sdl
