#include "options_file.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/posix_calls.h"
#include "shell/atomic_file.h"

namespace glimdra::sdl {

namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string Lower(std::string text) {
  for (char& ch : text)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return text;
}

bool ParseNumber(const std::string& text, int32_t low, int32_t high, int32_t& value) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const long parsed = std::strtol(text.c_str(), nullptr, 10);
  if (parsed < low || parsed > high) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

bool ParseSwitch(const std::string& text, bool& value) {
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

const char* const GameKeys[] = {"left", "right", "up", "down", "pause", "end"};

bool IsGameKey(const std::string& key) {
  for (const char* name : GameKeys)
    if (key == name) return true;
  return false;
}

// One line taken apart: a section header, a setting, or neither.
struct ParsedLine {
  enum { Blank, Section, Setting, Damaged } Kind = Blank;
  std::string Name;  // the section, or the key (lower case)
  std::string Value;
};

ParsedLine ParseLine(const std::string& raw) {
  ParsedLine out;
  const std::string line = Trim(raw);
  if (line.empty() || line[0] == ';' || line[0] == '#') return out;
  if (line[0] == '[') {
    if (line.back() != ']' || line.size() < 3) {
      out.Kind = ParsedLine::Damaged;
      out.Value = "a section name must be closed with ']'";
      return out;
    }
    out.Kind = ParsedLine::Section;
    out.Name = Lower(Trim(line.substr(1, line.size() - 2)));
    return out;
  }
  const size_t equals = line.find('=');
  if (equals == std::string::npos || Trim(line.substr(0, equals)).empty()) {
    out.Kind = ParsedLine::Damaged;
    out.Value = "expected 'key = value'";
    return out;
  }
  out.Kind = ParsedLine::Setting;
  out.Name = Lower(Trim(line.substr(0, equals)));
  out.Value = Trim(line.substr(equals + 1));
  return out;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

PlayerOptions ReadOptionsText(const std::string& text, std::vector<std::string>& problems) {
  PlayerOptions options;
  std::string section;
  int32_t number = 0;
  for (const std::string& raw : SplitLines(text)) {
    ++number;
    const ParsedLine line = ParseLine(raw);
    auto damaged = [&](const std::string& why) {
      problems.push_back("line " + std::to_string(number) + ": " + why + "; the line is skipped");
    };
    if (line.Kind == ParsedLine::Damaged) {
      damaged(line.Value);
      continue;
    }
    if (line.Kind == ParsedLine::Section) section = line.Name;
    if (line.Kind != ParsedLine::Setting) continue;
    if (section == "window" && line.Name == "scale") {
      int32_t scale = 0;
      if (ParseNumber(line.Value, 1, 16, scale))
        options.Scale = scale;
      else
        damaged("scale must be a whole number from 1 to 16, not '" + line.Value + "'");
    } else if (section == "window" && line.Name == "fullscreen") {
      bool on = false;
      if (ParseSwitch(line.Value, on))
        options.FullScreen = on;
      else
        damaged("fullscreen must be true or false, not '" + line.Value + "'");
    } else if (section == "sound" && line.Name == "volume") {
      int32_t volume = 0;
      if (ParseNumber(line.Value, 0, 100, volume))
        options.Volume = volume;
      else
        damaged("volume must be a whole number from 0 to 100, not '" + line.Value + "'");
    } else if (section == "keys" && IsGameKey(line.Name)) {
      if (line.Value.empty())
        damaged(line.Name + " needs a key name");
      else
        options.Keys.push_back({line.Name, line.Value, number});
    }
  }
  return options;
}

std::string SetOptionInText(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value) {
  std::vector<std::string> lines = SplitLines(text);
  const std::string wanted = Lower(section), wantedKey = Lower(key);
  const std::string newLine = key + " = " + value;
  std::string current;
  bool found = false;
  size_t keyLine = lines.size();  // the key's last line in the section
  size_t sectionEnd = 0;          // after the section's last setting
  for (size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine line = ParseLine(lines[i]);
    if (line.Kind == ParsedLine::Section) current = line.Name;
    if (current != wanted) continue;
    if (line.Kind == ParsedLine::Section) found = true;
    if (line.Kind == ParsedLine::Section || line.Kind == ParsedLine::Setting) sectionEnd = i + 1;
    if (line.Kind == ParsedLine::Setting && line.Name == wantedKey) keyLine = i;
  }
  if (keyLine < lines.size()) {
    lines[keyLine] = newLine;
  } else if (found) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + section + "]");
    lines.push_back(newLine);
  }
  std::string out;
  for (const std::string& line : lines) out += line + '\n';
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
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  const std::string text = SetOptionInText(ReadOptionsFile(path), section, key, value);
  return ReplaceFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace glimdra::sdl
