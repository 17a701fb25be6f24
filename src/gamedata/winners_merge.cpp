#include "gamedata/winners_merge.h"

namespace glimdra {

namespace {

// Names are stored in lower case, so the one read back from the file and the
// one still typed in capitals are the same entry.
bool SameEntry(const TWinner& a, const TWinner& b) {
  return a.Score == b.Score && DecodeName(EncodeName(a.Name)) == DecodeName(EncodeName(b.Name));
}

bool InShownRows(const WinnersArray& table, const TWinner& entry) {
  for (int32_t i = 1; i < WinnerEntries; ++i) {
    if (SameEntry(table[i], entry)) return true;
  }
  return false;
}

}  // namespace

SavedSettings MergeSettings(const SavedSettings* onDisk, const SavedSettings& inMemory,
                            const std::vector<TWinner>& unsaved) {
  if (!onDisk) return inMemory;
  SavedSettings merged = *onDisk;
  WinnersArray& table = merged.Table;
  // A file made by hand may be out of order; the start-up read sorts it too.
  SortWinnersTable(table);
  for (const TWinner& entry : unsaved) {
    if (InShownRows(table, entry)) continue;
    table[WinnerEntries] = entry;
    SortWinnersTable(table);
  }
  table[WinnerEntries].Name = inMemory.Table[WinnerEntries].Name;
  merged.SoundOn = inMemory.SoundOn;
  return merged;
}

}  // namespace glimdra
