// The nine built-in mazes, kept as text so that a level can be read and
// changed by eye: two characters per cell, floor kind then item.
#include "gamedata/levels.h"

#include <algorithm>
#include <cstdio>

#include "base/text_parse.h"
#include "gamedata/level_letters.h"
#include "gamedata/level_params.h"
#include "platform/files.h"

namespace glimdra {

LevelsUnit Levels;
LevelSetUnit LevelSet;

// For level L: entry 12(L - 1) is its name, the next its parameters
// ("S TT": floor style digit, a space, the time limit in seconds), then its
// ten rows of exactly 20 characters.
const char* const LevelTable[LevelTableSize] = {
    // Level 1
    "Start",
    "0 30",
    "  R1  R2  R1  R2  R1",
    "R2  S   O   S   O   ",
    "  O   I   H   I   R2",
    "R1  H           S   ",
    "  S     EhL   H   R1",
    "R2  I   R Rb    O   ",
    "  O           I   R2",
    "R1  H   I   H   S   ",
    "  S   O   S   O   R1",
    "R2  R1  R2  R1  R2  ",
    // Level 2
    "Bridge",
    "0 30",
    "Rb                Rc",
    "R R R   R2R2R R   R ",
    "R1  R   R2R2  R   R ",
    "R   R   R2R2  R   R ",
    "R1  R   R2R2  R   R ",
    "R   R   R2R2  R   R ",
    "R1  R   R2R2  R   R ",
    "R   R   R2R2  R   Rh",
    "R1  R R R2R2  R R R ",
    "Rc                E ",
    // Level 3
    "80 days",
    "0 30",
    "RbL1J1Eh        L   ",
    "L                   ",
    "                    ",
    "                    ",
    "                    ",
    "                    ",
    "                    ",
    "                    ",
    "                  L ",
    "  L                 ",
    // Level 4
    "time to jump",
    "0 30",
    "                R Eh",
    "            H   R R ",
    "                    ",
    "        J   J   J   ",
    "                    ",
    "    H   J   H       ",
    "                    ",
    "J   J   J           ",
    "                    ",
    "Jb  H               ",
    // Level 5
    "Dark Room",
    "0 15",
    "I I I I I I I I I I ",
    "I                 I ",
    "I   I I I I I I   I ",
    "I   I         I   I ",
    "I   I I I I   I   I ",
    "I         I   I   I ",
    "I         I   I   I ",
    "I   E2I I I   I   I ",
    "I             I   R2",
    "I I I I I I I I   Rb",
    // Level 6
    "Sea snake",
    "2 15",
    "R2H H H H H H H H H2",
    "H                 H ",
    "H   H1H1H1H1H H   H ",
    "H   H1        H   H ",
    "H   H1  E Rh  H   H ",
    "H   H1H H L   H   H ",
    "H             H   H ",
    "H H H H H H H H   H ",
    "                  H ",
    "RbH H H H H H H H R2",
    // Level 7
    "Hidden Way",
    "3 15",
    "H L   I I I     I J ",
    "I I       I   I I   ",
    "  I J J   I I I   L ",
    "J   I         I H   ",
    "  I I H RbI G IkJ L ",
    "H   Ic    I         ",
    "    J I H I   H J J ",
    "L     I     G G     ",
    "H I   I     G     Jh",
    "H I I J   J E   I I ",
    // Level 8
    "Wheaty",
    "0 30",
    "Jh  L             Ep",
    "R1                Hc",
    "R2  R R R   L HcJ   ",
    "J1  I   H       R   ",
    "R2  I   H   Gk  Gk  ",
    "J1  I   H           ",
    "R2  I   H       J   ",
    "R1  I   B BkB   R   ",
    "J2  I   H    hS R Rb",
    "R R R   R R   S F   ",
    // Level 9
    "Magic Room",
    "3 30",
    "ObR R2R R2R R2R R2O ",
    "R2                R ",
    "R   O R1R R1Rc    R2",
    "R2  R1        R   R ",
    "R   R   EhR1  R1  R2",
    "R2  R1  R1O2  R   R ",
    "R   R         R1  R2",
    "R2    RcR1R R1O   R ",
    "R                 R2",
    "O R2R R2R R2R R2R O ",

    "END",
};

namespace {

// A letter the game does not know is a hole, or no item. Once nine friends
// are saved, a level's friends are no longer placed: there are only nine to
// rescue. (While fewer are saved, every friend of the level is placed, even
// if that makes more than nine.)
int32_t FloorKindOf(char ch) { return std::max(0, FloorKindOfLetter(ch)); }
int32_t ItemKindOf(char ch, int32_t saved) {
  const int32_t kind = ItemKindOfLetter(ch);
  return kind < 0 || (kind == FriendItemKind && saved >= MaxFriends) ? 0 : kind;
}

}  // namespace

void UseLevelPack(std::vector<LevelText> levels, std::string settingsFile, std::string earlierSettingsFile) {
  LevelSet.Pack = std::move(levels);
  const bool pack = !LevelSet.Pack.empty();
  LevelSet.SettingsFile = pack ? std::move(settingsFile) : std::string();
  LevelSet.EarlierSettingsFile = pack ? std::move(earlierSettingsFile) : std::string();
}

int32_t PlayableLevelCount() {
  return LevelSet.Pack.empty() ? LevelCount : static_cast<int32_t>(LevelSet.Pack.size());
}

namespace {

// The readable part of a pack's table name: the file's name without its
// extension, with only letters, digits, '-' and '_', whatever the pack's own
// name holds.
std::string PackStem(const std::string& path) {
  std::string stem = path.substr(path.find_last_of("/\\") + 1);
  const size_t dot = stem.find_last_of('.');
  if (dot != std::string::npos && dot > 0) stem.erase(dot);
  for (char& ch : stem) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '_';
    if (!plain) ch = '_';
  }
  if (stem.size() > 40) stem.resize(40);
  return stem.empty() ? "pack" : stem;
}

}  // namespace

std::string PackSettingsFileName(const std::string& packPath) {
  // Named by the whole path of the file the pack really is, so that packs of
  // one name in two folders, or two names that read alike below, never share
  // a table, and a link to a pack plays for the pack's own table.
  const std::string resolved = ResolvedPath(packPath);
  std::string key = resolved;
#ifdef _WIN32
  // One file has many spellings there: the case of its letters does not
  // tell two files apart, so it does not reach the digest.
  for (char& ch : key)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
#endif
  char digest[9];
  std::snprintf(digest, sizeof digest, "%08x",
                static_cast<unsigned>(Fnv1a64(key.data(), key.size()) & 0xffffffffu));
  return "DATA\\pack-" + PackStem(resolved) + "-" + digest + ".cfg";
}

std::string EarlierPackSettingsFileName(const std::string& packPath) {
  return "DATA\\pack-" + PackStem(packPath) + ".cfg";
}

void LoadLevel() {
  const int32_t count = PlayableLevelCount();
  if (Levels.LevelNo > count) Levels.LevelNo = count;
  if (Levels.LevelNo < 1) Levels.LevelNo = 1;
  // Both sources give the same twelve texts; a pack's were checked when it
  // was read (four parameter characters, rows of 20).
  const char* texts[12];
  if (LevelSet.Pack.empty()) {
    for (int32_t i = 0; i < 12; ++i) texts[i] = LevelTable[12 * (Levels.LevelNo - 1) + i];
  } else {
    const LevelText& level = LevelSet.Pack[static_cast<size_t>(Levels.LevelNo - 1)];
    texts[0] = level.Name.c_str();
    texts[1] = level.Params.c_str();
    for (int32_t r = 0; r < MazeSize; ++r) texts[2 + r] = level.Rows[static_cast<size_t>(r)].c_str();
  }
  Levels.LevelName = texts[0];
  const LevelParams params = ReadLevelParams(texts[1]);
  Levels.FloorStyle = params.FloorStyle;
  Levels.TimeLimit = params.TimeLimit;
  for (int32_t c = 1; c <= MazeSize; ++c) {
    for (int32_t r = 1; r <= MazeSize; ++r) {
      const char* row = texts[1 + r];
      const char floorCh = row[2 * c - 2];
      const char itemCh = row[2 * c - 1];
      Levels.Floor(c, r) = FloorKindOf(floorCh);
      Levels.Items(c, r) = ItemKindOf(itemCh, Levels.Saved);
      if (itemCh == StartLetter) {
        Levels.StartCol = c;
        Levels.StartRow = r;
      }
    }
  }
  Levels.LevelTicks = 0;
}

}  // namespace glimdra
