// The Best Players table in memory: its defaults, the name alphabet and the
// sorting of a new winner into place.
#include "gamedata/settings.h"

#include <utility>

#include "gamedata/levels.h"

namespace glimdra {

const char* const SettingsFileName = "DATA\\one.cfg";
SettingsUnit Settings;

std::string ActiveSettingsFileName() {
  return LevelSet.SettingsFile.empty() ? std::string(SettingsFileName) : LevelSet.SettingsFile;
}

// Any fixed order of a..z serves; a file written with another order simply
// reads back as foreign and falls back to the defaults.
const char NameAlphabet[27] = "qmzdxkawrfjoetvbyplnhcsiug";

namespace {

// Entry 10, the spare entry, starts with an empty name.
constexpr const char* DefaultNames[WinnerEntries] = {
    "Captain John", "Bubble Bob", "Starry Sue", "Comet Kim",  "Orbit Olli",
    "Nova Nell",    "Pebble Pip", "Gloopy Gus", "Misty Moon", "",
};

char LowerCase(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

std::string EncodeName(const std::string& name) {
  std::string stored = name;
  for (char& ch : stored) {
    ch = LowerCase(ch);
    if (ch >= 'a' && ch <= 'z') ch = NameAlphabet[ch - 'a'];
  }
  return stored;
}

std::string DecodeName(const std::string& stored) {
  std::string name = stored;
  for (char& ch : name) {
    ch = LowerCase(ch);
    for (int32_t i = 0; i < 26; ++i) {
      if (ch == NameAlphabet[i]) {
        ch = static_cast<char>('a' + i);
        break;
      }
    }
  }
  return name;
}

void SetDefaultWinners() {
  // A pack's table starts empty: the built-in game's famous names and their
  // scores are out of reach for a pack of a few small levels.
  const bool pack = !LevelSet.Pack.empty();
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    Settings.WinnersTable[i].Name = pack ? "" : DefaultNames[i - 1];
    Settings.WinnersTable[i].Score = pack ? 0 : 100000 - 10000 * static_cast<int64_t>(i - 1);
  }
}

int32_t SortWinners() {
  Settings.LastWinnerName = Settings.WinnersTable[WinnerEntries].Name;
  return SortWinnersTable(Settings.WinnersTable);
}

int32_t SortWinnersTable(WinnersArray& table) {
  const std::string lastName = table[WinnerEntries].Name;
  int32_t result = WinnerEntries;
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    int32_t best = i;
    for (int32_t j = i + 1; j <= WinnerEntries; ++j) {
      // Strictly greater: among equal scores the one already higher stays
      // higher, so a newcomer lands below an equal score.
      if (table[j].Score > table[best].Score) best = j;
    }
    std::swap(table[i], table[best]);
    if (best == result) result = i;
  }
  // Entry 10 keeps the name typed last, so the next name entry starts with it.
  table[WinnerEntries].Name = lastName;
  return result;
}

int32_t InsertWinner() {
  const TWinner entry = Settings.WinnersTable[WinnerEntries];
  const int32_t place = SortWinners();
  // The spare entry re-sorted after a read or a sound switch stays last.
  if (place < WinnerEntries) Settings.UnsavedWinners.push_back(entry);
  WriteSettings();
  return place;
}

}  // namespace glimdra
