// The settings and winners file "DATA\one.cfg": the Best Players table and
// the sound switch, bound to this machine and folder by a tag.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace glimdra {

constexpr int32_t WinnerEntries = 10;
constexpr int32_t SettingsFileSize = 636;
extern const char* const SettingsFileName;  // "DATA\one.cfg"
// The file in use: the game's own, or the one of the level pack in play.
std::string ActiveSettingsFileName();

struct TWinner {
  std::string Name;  // at most 80 characters
  int64_t Score = 0;
};

struct SettingsUnit {
  std::array<TWinner, WinnerEntries + 1> WinnersTable;  // entries 1..10; 0 unused
  std::string LastWinnerName;
};
extern SettingsUnit Settings;

extern const char NameAlphabet[27];  // a fixed permutation of a..z

std::string EncodeName(const std::string& name);
std::string DecodeName(const std::string& stored);
std::string BuildMachineTag();
// The tag as the first versions of the game made it.
std::string BuildPreviousMachineTag();
// Whether a stored tag binds the file to this machine and folder: the tag of
// today's rule, or of the earlier one, so that no table is lost by the change;
// such a file gets today's tag when it is written back at start-up.
bool IsThisMachinesTag(const std::string& stored);

void ReadSettings();
// The reading part of ReadSettings, for a file image already in memory:
// fills the table and SoundOn from a valid image, otherwise sets the defaults
// with sound off. Returns whether the image was accepted. Neither sorts nor
// writes.
bool LoadSettingsImage(const uint8_t* data, size_t size);
void WriteSettings();
// Whether WriteSettings reaches the file (it always composes the image, so
// the shared generator advances alike either way). A switch of the process,
// not of the game: resetting the modules leaves it as it is.
void SetSettingsFileWritable(bool writable);
int32_t InsertWinner();
// InsertWinner without the write-back: sorts the table, gives entry 10 the
// last name typed and returns the place the entry from place 10 moved to.
int32_t SortWinners();
void SetDefaultWinners();

}  // namespace glimdra
