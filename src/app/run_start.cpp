#include "app/run_start.h"

#include "base/text_parse.h"
#include "gamedata/settings.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

constexpr const char* NamePrefix = "WinnerName";
constexpr const char* ScorePrefix = "WinnerScore";

// The entry number of "WinnerName7" and the like; 0 when it is not one.
int32_t EntryOf(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string digits = name.substr(prefix.size());
  if (digits.empty() || digits.size() > 2 || digits[0] == '0') return 0;
  int32_t entry = 0;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return 0;
    entry = entry * 10 + (ch - '0');
  }
  return entry <= WinnerEntries ? entry : 0;
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

std::string EncodeRunName(const std::string& name) {
  if (name.empty()) return "%";
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char ch : name) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte > ' ' && byte < 0x7f && byte != '%') {
      out += ch;
    } else {
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  return out;
}

bool DecodeRunName(const std::string& word, std::string& name) {
  name.clear();
  if (word == "%") return true;
  if (word.empty()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte <= ' ' || byte >= 0x7f) return false;
    if (word[i] != '%') {
      name += word[i];
      continue;
    }
    if (i + 2 >= word.size()) return false;
    const int high = HexDigit(word[i + 1]), low = HexDigit(word[i + 2]);
    if (high < 0 || low < 0) return false;
    name += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

RunSettings CaptureRunSettings() {
  RunSettings out;
  out.emplace_back("SoundOn", Sound.SoundOn ? "true" : "false");
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    const TWinner& entry = Settings.WinnersTable[static_cast<size_t>(i)];
    out.emplace_back(NamePrefix + std::to_string(i), EncodeRunName(entry.Name));
    out.emplace_back(ScorePrefix + std::to_string(i), std::to_string(entry.Score));
  }
  out.emplace_back("LastWinnerName", EncodeRunName(Settings.LastWinnerName));
  return out;
}

namespace {

// Checks the value, and sets it when `apply` is true.
bool TakeRunSetting(const std::string& name, const std::string& value, bool apply) {
  if (name == "SoundOn") {
    bool on = false;
    if (!ParseBoolean(value, on)) return false;
    if (apply) Sound.SoundOn = on;
    return true;
  }
  std::string decoded;
  if (name == "LastWinnerName") {
    if (!DecodeRunName(value, decoded)) return false;
    if (apply) Settings.LastWinnerName = decoded;
    return true;
  }
  if (const int32_t entry = EntryOf(name, NamePrefix)) {
    if (!DecodeRunName(value, decoded)) return false;
    if (apply) Settings.WinnersTable[static_cast<size_t>(entry)].Name = decoded;
    return true;
  }
  if (const int32_t entry = EntryOf(name, ScorePrefix)) {
    int64_t score = 0;
    if (!ParseInteger(value, score)) return false;
    if (apply) Settings.WinnersTable[static_cast<size_t>(entry)].Score = score;
    return true;
  }
  return false;
}

}  // namespace

bool IsRunSetting(const std::string& name, const std::string& value) {
  return TakeRunSetting(name, value, false);
}

bool SetRunSetting(const std::string& name, const std::string& value) {
  return TakeRunSetting(name, value, true);
}

}  // namespace glimdra
