// The settings and winners file "DATA\one.cfg": the Best Players table and
// the sound switch, bound to this machine and folder by a tag.
#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra {

constexpr int32_t WinnerEntries = 10;
constexpr int32_t SettingsFileSize = 636;
extern const char* const SettingsFileName;  // "DATA\one.cfg"
// The file in use: the game's own, or the one of the level pack in play.
std::string ActiveSettingsFileName();

// The longest name the file holds: a longer name record makes the reader
// refuse the whole file, so nothing that goes into the table is longer.
constexpr size_t MaxWinnerNameLength = 15;

struct TWinner {
  std::string Name;  // at most MaxWinnerNameLength characters
  int64_t Score = 0;
};

// Entries 1..9 are the Best Players; entry 10 is the spare that a new
// winner is typed into and that keeps the name typed last. Entry 0 is unused.
using WinnersArray = std::array<TWinner, WinnerEntries + 1>;

struct SettingsUnit {
  WinnersArray WinnersTable;
  std::string LastWinnerName;
  // The winners this run put into the table and has not saved yet: a save
  // merges them into what another copy of the game may have saved meanwhile.
  std::vector<TWinner> UnsavedWinners;
  // The file's bytes as this copy last read or wrote them: a file that
  // differs at the next save was saved by another copy meanwhile.
  std::vector<uint8_t> FileAsLastSeen;
  // Whether another copy has saved the file since this one read it; from
  // then on every save starts from the file's table, not from memory's.
  bool SharedWithAnotherCopy = false;
  // Why the file could not be read at the start of this run ("cannot read
  // 'DATA/one.cfg': Permission denied"), empty when it could be or was not
  // there: a file this run could not read is never written over by it.
  std::string ReadFailure;
  // Whether the last save found the lock held by another copy for the whole
  // wait: the next one waits less.
  bool LockHeldTooLong = false;
};
extern SettingsUnit Settings;

extern const char NameAlphabet[27];  // a fixed permutation of a..z

std::string EncodeName(const std::string& name);
std::string DecodeName(const std::string& stored);
std::string BuildMachineTag();
// The rules by which the game has made its tag, newest first.
enum class MachineTagRule {
  Identity,  // today's: the folder and the machine's id (or host name)
  Sized,     // the folder, host name, processors and file-system sizes
  First,     // the facts themselves, kernel release included, cut to 250
};
// The tag this machine and folder have by `rule`; Identity's is BuildMachineTag.
std::string BuildMachineTagByRule(MachineTagRule rule);
// Whether a stored tag binds the file to this machine and folder: the tag of
// today's rule, or of an earlier one, so that no table is lost by a change of
// rule; such a file gets today's tag when it is written back at start-up.
bool IsThisMachinesTag(const std::string& stored);

void ReadSettings();
// The reading part of ReadSettings, for a file image already in memory:
// fills the table and SoundOn from a valid image, otherwise sets the defaults
// with sound off. Returns whether the image was accepted. Neither sorts nor
// writes.
bool LoadSettingsImage(const uint8_t* data, size_t size);
// What a settings file holds, as read from an image of it.
struct SavedSettings {
  WinnersArray Table;
  bool SoundOn = false;
};
// The pure reading of an image: whether it is a valid file of this machine,
// and if so its table (names decoded) and sound switch in `saved`.
bool ParseSettingsImage(const uint8_t* data, size_t size, SavedSettings& saved);
// Saves the table and the switch. When another copy of the game saved the
// file since this one last saw it, this run's new winners merge into its table.
void WriteSettings();
// Whether WriteSettings reaches the file (it always composes the image, so
// the shared generator advances alike either way). A switch of the process,
// not of the game: resetting the modules leaves it as it is.
void SetSettingsFileWritable(bool writable);
// How long a save waits for another copy of the game that holds the file's
// lock before it gives up (told, with the table kept in memory).
void SetSettingsLockWaitLimit(std::chrono::milliseconds limit);
// Sorts the spare entry into the table and saves; an entry that reaches the
// shown rows is remembered as this run's until a save has written it.
int32_t InsertWinner();
// InsertWinner without the write-back: sorts the table, gives entry 10 the
// last name typed and returns the place the entry from place 10 moved to.
int32_t SortWinners();
// The sort itself on any table: entry 10 moves into place (below equal
// scores) and its name stays in entry 10. Returns the place it moved to.
int32_t SortWinnersTable(WinnersArray& table);
void SetDefaultWinners();

}  // namespace glimdra
