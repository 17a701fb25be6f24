/*
 * Copies the state a game starts from out of the globals Sound, Settings and LevelSet into plain
 * strings, and puts such strings back. Capturing and setting use the same setting names and the
 * same percent escapes, written by Escape and undone by Unescape. Checking a setting and applying
 * it go through one routine, TakeRunSetting, so the two cannot differ in what they accept. A level
 * pack travels as its file name and its full text, and is read again before it replaces the levels
 * in play.
 */
#include "app/run_start.h"

#include <utility>

#include "base/text_parse.h"
#include "gamedata/level_pack.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

constexpr const char* NamePrefix = "WinnerName";
constexpr const char* ScorePrefix = "WinnerScore";

// The entry number of "WinnerName7" and the like; 0 when it is not one.
int32_t EntryOf(const std::string& name, const std::string& prefix) {
  // The prefix has to stand at position 0, so "LastWinnerName" does not pass for a "WinnerName"
  // entry.
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::string digits = name.substr(prefix.size());
  // Written as the game writes it: no sign, no leading zero.
  if (digits.empty() || digits[0] < '1' || digits[0] > '9') return 0;
  int32_t entry = 0;
  // The lower bound of 1 leaves 0 free to mean no entry, and a nonzero result can index
  // WinnersTable as it is. "WinnerName7" gives 7, while "WinnerName07" and "WinnerName7x" give 0.
  return ParseInteger(digits, entry, 1, WinnerEntries) ? entry : 0;
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

namespace {

// Bytes outside '!'..'~' (or a space, where `spaces` keeps them) and '%'
// itself become %XX.
std::string Escape(const std::string& text, bool spaces) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that a byte above 0x7f yields hex indexes from 0 to 15 and not negative ones:
    // 0xE9 becomes %E9.
    const auto byte = static_cast<unsigned char>(text[i]);
    // Only a space with something after it stays. With `spaces` on, "a b " becomes "a b%20"; with
    // it off, "a%20b%20".
    const bool keptSpace = spaces && byte == ' ' && i + 1 < text.size();
    if ((byte > ' ' && byte < 0x7f && byte != '%') || keptSpace) {
      out += text[i];
    } else {
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  return out;
}

// Refuses raw control and non-ASCII bytes, a raw space unless `spaces` is on, and a broken escape;
// `text` then holds what was decoded before that point. Hex digits may be in either case, and
// "%4A" gives 4 * 16 + 10 = 74, a 'J'.
bool Unescape(const std::string& word, bool spaces, std::string& text) {
  text.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if ((byte < ' ' || (byte == ' ' && !spaces)) || byte >= 0x7f) return false;
    if (word[i] != '%') {
      text += word[i];
      continue;
    }
    // Both digits must lie inside the word: for "%4" the test is 2 >= 2, which refuses it before
    // word[i + 2] is read.
    if (i + 2 >= word.size()) return false;
    const int high = HexDigit(word[i + 1]), low = HexDigit(word[i + 2]);
    if (high < 0 || low < 0) return false;
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

}  // namespace

// The lone '%' cannot be confused with a real name, because Escape writes a '%' in a name as %25.
std::string EncodeRunName(const std::string& name) { return name.empty() ? "%" : Escape(name, false); }

bool DecodeRunName(const std::string& word, std::string& name) {
  name.clear();
  if (word == "%") return true;
  return !word.empty() && Unescape(word, false, name);
}

std::string EncodeRunText(const std::string& text) { return Escape(text, true); }

bool DecodeRunText(const std::string& encoded, std::string& text) { return Unescape(encoded, true, text); }

RunPack CaptureRunPack(const std::string& packPath) {
  RunPack pack;
  if (LevelSet.Pack.empty()) return pack;
  // With no separator in the path, npos + 1 wraps to 0 and the whole path becomes the name.
  pack.Name = packPath.substr(packPath.find_last_of("/\\") + 1);
  if (pack.Name.empty()) pack.Name = "pack";
  pack.Text = WriteLevelPack(LevelSet.Pack);
  return pack;
}

bool UseRunPack(const RunPack& pack, std::string& report) {
  PackReadResult read = ReadLevelPack(pack.Text);
  report = read.Report("the run's level pack '" + pack.Name + "'");
  // A text that reads well but holds no levels is refused too. Both refusals come before
  // UseLevelPack, so the levels in play stay.
  if (!read.Ok() || read.Levels.empty()) return false;
  UseLevelPack(std::move(read.Levels), PackSettingsFileName(pack.Name));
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
  // A name the settings file cannot hold is refused here, where it comes
  // in, rather than saved and then refused with the whole file.
  const auto decodeName = [&] {
    // The limit applies to the decoded bytes, so "%20" counts as one. Decoding into a local leaves
    // the settings untouched when the value is refused.
    return DecodeRunName(value, decoded) && decoded.size() <= MaxWinnerNameLength;
  };
  if (name == "LastWinnerName") {
    if (!decodeName()) return false;
    if (apply) Settings.LastWinnerName = decoded;
    return true;
  }
  if (const int32_t entry = EntryOf(name, NamePrefix)) {
    if (!decodeName()) return false;
    if (apply) Settings.WinnersTable[static_cast<size_t>(entry)].Name = decoded;
    return true;
  }
  if (const int32_t entry = EntryOf(name, ScorePrefix)) {
    int64_t score = 0;
    // No bounds are passed, so any int64_t is taken, negative ones included.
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
