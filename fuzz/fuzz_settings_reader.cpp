// Any bytes as an image of the settings file in memory, then the sort of a
// new winner that follows every read (without its write-back: no input costs
// a file), and the same bytes as a file another copy of the game saved, with
// this run's winners merged into it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_machine.h"
#include "gamedata/settings.h"
#include "gamedata/winners_merge.h"
#include "sound/sound.h"

namespace {

bool Prepare() {
  glimdra::fuzzing::PretendFuzzMachine();
  return true;
}

int64_t StoredScore(const uint8_t* at) {
  uint64_t bits = 0;
  for (int k = 0; k < 8; ++k) bits |= static_cast<uint64_t>(at[k]) << (8 * k);
  return static_cast<int64_t>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace glimdra;
  static const bool ready = Prepare();
  (void)ready;
  auto& table = Settings.WinnersTable;
  const bool accepted = LoadSettingsImage(data, size);
  if (accepted) {
    // Names come back decoded and short; scores and the switch as stored.
    if (size < static_cast<size_t>(SettingsFileSize) || Sound.SoundOn != (data[380] != 0)) std::abort();
    for (int32_t i = 1; i <= WinnerEntries; ++i) {
      if (table[i].Name.size() != data[(i - 1) * 30] || table[i].Name.size() > 15) std::abort();
      for (const char ch : table[i].Name)
        if (ch >= 'A' && ch <= 'Z') std::abort();
      if (table[i].Score != StoredScore(data + 300 + (i - 1) * 8)) std::abort();
    }
  } else {
    if (Sound.SoundOn) std::abort();
    const auto read = table;
    SetDefaultWinners();
    for (int32_t i = 1; i <= WinnerEntries; ++i)
      if (read[i].Name != table[i].Name || read[i].Score != table[i].Score) std::abort();
  }
  // The merge reads the same bytes: what it accepts is what the loader
  // accepted, and this run's winners land in order among them.
  SavedSettings onDisk;
  if (ParseSettingsImage(data, size, onDisk) != accepted) std::abort();
  if (accepted) {
    SavedSettings inMemory;
    inMemory.Table = table;
    inMemory.SoundOn = true;
    const std::vector<TWinner> unsaved = {{"ours", 150000}, {"low", -1}, {"ours", 150000}};
    const SavedSettings merged = MergeSettings(&onDisk, inMemory, unsaved);
    if (!merged.SoundOn || merged.Table[WinnerEntries].Name != table[WinnerEntries].Name) std::abort();
    // Once at most, unless the file itself held it more often.
    int oursOnDisk = 0, ours = 0;
    for (int32_t i = 1; i <= WinnerEntries; ++i)
      if (onDisk.Table[i].Name == "ours" && onDisk.Table[i].Score == 150000) ++oursOnDisk;
    for (int32_t i = 1; i < WinnerEntries; ++i) {
      if (merged.Table[i].Score < merged.Table[i + 1].Score) std::abort();
      if (merged.Table[i].Name == "ours" && merged.Table[i].Score == 150000) ++ours;
    }
    if (ours > std::max(oursOnDisk, 1)) std::abort();
  }
  std::array<int64_t, WinnerEntries> before{};
  for (int32_t i = 1; i <= WinnerEntries; ++i) before[i - 1] = table[i].Score;
  const std::string spare = table[WinnerEntries].Name;
  const int32_t place = SortWinners();
  // The table ends in order, with the same scores, and the spare entry keeps
  // the last name typed.
  if (place < 1 || place > WinnerEntries || Settings.LastWinnerName != spare ||
      table[WinnerEntries].Name != spare)
    std::abort();
  std::array<int64_t, WinnerEntries> after{};
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    after[i - 1] = table[i].Score;
    if (i < WinnerEntries && table[i].Score < table[i + 1].Score) std::abort();
  }
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  if (before != after) std::abort();
  return 0;
}
