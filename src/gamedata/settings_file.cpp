// Reading and writing "DATA\one.cfg": ten name records, ten scores, the
// sound switch and the machine tag, 636 bytes in all.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/problem_report.h"
#include "base/random.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gamedata/winners_merge.h"
#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/game_path.h"
#include "sound/sound.h"

namespace glimdra {

namespace {

// Off while a recorded run is played back: the run's table is not the
// player's, and the player's file must come out of a playback unchanged.
bool fileWritable = true;
// How long a save waits for another copy that holds the file's lock; a
// switch of the process like the one above, which tests shorten.
std::chrono::milliseconds lockWaitLimit = DefaultLockWaitLimit;

constexpr size_t NameRecordSize = 30;
constexpr size_t TagRecordSize = 255;
constexpr size_t ScoresOffset = WinnerEntries * NameRecordSize;   // 300
constexpr size_t SoundOffset = ScoresOffset + WinnerEntries * 8;  // 380
constexpr size_t TagOffset = SoundOffset + 1;                     // 381
constexpr size_t MaxStoredNameLength = MaxWinnerNameLength;
constexpr size_t MaxTagLength = 250;

static_assert(TagOffset + TagRecordSize == static_cast<size_t>(SettingsFileSize), "file layout");

// Every record is cut from this buffer: a length byte and 255 characters.
// What lies after a text's end is whatever the buffer held before, the random
// filler or the tail of a longer text put in earlier.
using WorkBuffer = std::array<uint8_t, 256>;

void FillWithRandomLetters(WorkBuffer& buffer) {
  for (size_t i = 1; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(NameAlphabet[Random(20)]);
}

void PutText(WorkBuffer& buffer, const std::string& text, size_t maxLength) {
  const size_t length = std::min(text.size(), maxLength);
  buffer[0] = static_cast<uint8_t>(length);
  for (size_t i = 0; i < length; ++i) buffer[i + 1] = static_cast<uint8_t>(text[i]);
}

std::string TakeText(const uint8_t* record, size_t length) {
  return std::string(reinterpret_cast<const char*>(record + 1), length);
}

void PutScore(std::vector<uint8_t>& image, size_t offset, int64_t score) {
  const uint64_t bits = static_cast<uint64_t>(score);
  for (size_t k = 0; k < 8; ++k) image[offset + k] = static_cast<uint8_t>(bits >> (8 * k));
}

int64_t TakeScore(const uint8_t* bytes) {
  uint64_t bits = 0;
  for (size_t k = 0; k < 8; ++k) bits |= static_cast<uint64_t>(bytes[k]) << (8 * k);
  return static_cast<int64_t>(bits);
}

// The bytes of the file as the game has always laid them out, the records
// cut from `buffer` over its filler.
std::vector<uint8_t> ComposeSettingsImage(WorkBuffer buffer, const SavedSettings& saved) {
  std::vector<uint8_t> image(SettingsFileSize);
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    // Clipped as the reader takes it: a longer name would make the whole
    // file unreadable at the next start.
    PutText(buffer, EncodeName(saved.Table[i].Name), MaxStoredNameLength);
    std::copy(buffer.begin(), buffer.begin() + NameRecordSize, image.begin() + (i - 1) * NameRecordSize);
  }
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    PutScore(image, ScoresOffset + static_cast<size_t>(i - 1) * 8, saved.Table[i].Score);
  }
  image[SoundOffset] = saved.SoundOn ? 1 : 0;
  PutText(buffer, BuildMachineTag(), MaxTagLength);
  std::copy(buffer.begin(), buffer.begin() + TagRecordSize, image.begin() + TagOffset);
  return image;
}

// The file's first bytes, up to a whole settings image: the reader takes no
// more, and nothing after them is ever written.
FileRead ReadSettingsBytes(const std::string& path) {
  FileRead read = ReadWholeFile(path, SettingsFileSize);
  if (read.TooLarge) read.Ok = true;
  return read;
}

// The table another copy of the game saved, once one has saved since this
// copy read the file, in `saved` with `otherCopySaved` true; false (with the
// reason in `error`) when the file is there but cannot be read, and so must
// not be written over. While this copy alone has saved, its table stands as
// it is; once another copy has saved, the file is the table to add to from
// then on: this copy's memory lacks what the other copy added.
bool ReadOtherCopysSettings(const std::string& path, SavedSettings& saved, bool& otherCopySaved,
                            std::string& error) {
  otherCopySaved = false;
  const FileRead read = ReadSettingsBytes(path);
  if (read.Missing) return true;
  if (!read.Ok) {
    error = read.Error;
    return false;
  }
  const std::vector<uint8_t> bytes(read.Bytes.begin(), read.Bytes.end());
  if (bytes != Settings.FileAsLastSeen) Settings.SharedWithAnotherCopy = true;
  otherCopySaved = Settings.SharedWithAnotherCopy && ParseSettingsImage(bytes.data(), bytes.size(), saved);
  return true;
}

}  // namespace

bool ParseSettingsImage(const uint8_t* data, size_t size, SavedSettings& saved) {
  WinnersArray table;
  bool valid = size >= static_cast<size_t>(SettingsFileSize);
  for (int32_t i = 1; valid && i <= WinnerEntries; ++i) {
    const uint8_t* record = data + static_cast<size_t>(i - 1) * NameRecordSize;
    if (record[0] > MaxStoredNameLength) {
      valid = false;
    } else {
      table[i].Name = TakeText(record, record[0]);
    }
  }
  if (!valid) return false;
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    table[i].Score = TakeScore(data + ScoresOffset + static_cast<size_t>(i - 1) * 8);
  }
  const uint8_t* tag = data + TagOffset;
  // The stored length may run past the record (up to 255); it then cannot
  // equal a tag of at most 250 characters anyway.
  const size_t tagLength = std::min<size_t>(tag[0], TagRecordSize - 1);
  if (tag[0] != tagLength || !IsThisMachinesTag(TakeText(tag, tagLength))) return false;
  saved.SoundOn = data[SoundOffset] != 0;
  for (int32_t i = 1; i <= WinnerEntries; ++i) {
    saved.Table[i].Name = DecodeName(table[i].Name);
    saved.Table[i].Score = table[i].Score;
  }
  return true;
}

bool LoadSettingsImage(const uint8_t* data, size_t size) {
  SavedSettings saved;
  if (!ParseSettingsImage(data, size, saved)) {
    Sound.SoundOn = false;
    SetDefaultWinners();
    return false;
  }
  Sound.SoundOn = saved.SoundOn;
  for (int32_t i = 1; i <= WinnerEntries; ++i) Settings.WinnersTable[i] = saved.Table[i];
  return true;
}

namespace {

// The first bytes of the file at `path`, up to a whole settings image; false
// when there is no file to read, or when it is there but cannot be read:
// the player is told then, with the file and the reason. Closed before
// returning: Windows cannot replace a file that is still open.
bool ReadSettingsImage(const std::string& path, std::vector<uint8_t>& bytes, std::string* failure) {
  bytes.clear();
  if (path.empty()) return false;
  const FileRead read = ReadSettingsBytes(path);
  if (!read.Ok) {
    if (!read.Missing) {
      ReportProblem("cannot read the best players and settings in '" + path +
                    "': " + FailureReason(read.Error) +
                    (failure ? "; nothing is saved over the file in this run" : ""));
      if (failure) *failure = read.Error;
    }
    return false;
  }
  bytes.assign(read.Bytes.begin(), read.Bytes.end());
  return true;
}

// Tells that a save of the file at `path` did not happen, and why.
void TellUnsaved(const std::string& path, const std::string& reason) {
  ReportProblem("cannot save the best players and settings in '" + path + "': " + reason);
}

}  // namespace

void ReadSettings() {
  std::vector<uint8_t> bytes;
  Settings.ReadFailure.clear();
  const bool fileThere =
      ReadSettingsImage(ResolveGamePath(ActiveSettingsFileName()), bytes, &Settings.ReadFailure);
  Settings.FileAsLastSeen = bytes;
  Settings.SharedWithAnotherCopy = false;
  LoadSettingsImage(bytes.data(), bytes.size());
  // A pack's table is made by the first game of the pack, not by opening it
  // (to check it, edit it, or look at its menu). The filler is drawn all the
  // same, so that the shared generator goes on as after a save.
  if (!fileThere && !LevelSet.Pack.empty()) {
    // A pack played before its table had a name of its own starts from the
    // table it had then. That file is only read, so nothing of it is lost.
    std::vector<uint8_t> earlier;
    if (!LevelSet.EarlierSettingsFile.empty() &&
        ReadSettingsImage(ResolveGamePath(LevelSet.EarlierSettingsFile), earlier, nullptr))
      LoadSettingsImage(earlier.data(), earlier.size());
    SortWinners();
    WorkBuffer filler{};
    FillWithRandomLetters(filler);
    return;
  }
  InsertWinner();
}

void WriteSettings() {
  // The filler is drawn before the file is opened, whether or not it opens:
  // the shared generator advances the same way on every machine.
  WorkBuffer filler{};
  FillWithRandomLetters(filler);
  const std::string path = ResolveGamePath(ActiveSettingsFileName());
  // A file this run could not read is the player's still: it was told at
  // the start, and the table stays in memory.
  if (path.empty() || !fileWritable || !Settings.ReadFailure.empty()) return;
  // Under the lock no other copy can save between the read and the write
  // below, so what it saved before is merged in, not overwritten. The lock
  // sits beside the file the links lead to, where every copy finds it.
  // The table stays in memory for this run whatever fails, and its new
  // winners wait for the next save.
  std::string target, error;
  if (!FollowLinks(path, target, error)) return TellUnsaved(path, FailureReason(error));
  // Once a copy has held the lock past the limit (stopped, most likely),
  // later saves of this run wait a tenth of it: each still has its chance,
  // without stopping the game for the whole wait every time.
  const std::chrono::milliseconds limit = Settings.LockHeldTooLong ? lockWaitLimit / 10 : lockWaitLimit;
  FileLock lock;
  const bool locked = lock.Acquire(
      target, error, [](const std::string& waiting) { ReportProblem(waiting); }, limit);
  Settings.LockHeldTooLong = !locked && errno == ETIMEDOUT;
  if (!locked) {
    // A missing folder is the file's own fault too; anything else is the
    // lock file's, and named so.
    return TellUnsaved(path, errno == ENOENT || errno == ENOTDIR ? FailureReason(error) : error);
  }
  SavedSettings onDisk;
  bool otherCopySaved = false;
  if (!ReadOtherCopysSettings(target, onDisk, otherCopySaved, error)) return TellUnsaved(path, error);
  const SavedSettings merged = MergeSettings(otherCopySaved ? &onDisk : nullptr,
                                             {Settings.WinnersTable, Sound.SoundOn}, Settings.UnsavedWinners);
  std::vector<uint8_t> image = ComposeSettingsImage(filler, merged);
  if (!ReplaceFileAtomically(target, image, error)) return TellUnsaved(path, FailureReason(error));
  Settings.UnsavedWinners.clear();
  Settings.FileAsLastSeen = std::move(image);
}

void SetSettingsFileWritable(bool writable) { fileWritable = writable; }

void SetSettingsLockWaitLimit(std::chrono::milliseconds limit) { lockWaitLimit = limit; }

}  // namespace glimdra
