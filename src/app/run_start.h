// What a game starts from besides its seed: the sound switch and the Best
// Players table read from the settings file. A recorded run carries these as
// `set NAME VALUE` lines, so it plays back the same whatever the player's
// own settings file holds.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace glimdra {

using RunSettings = std::vector<std::pair<std::string, std::string>>;

// The values now in the game's modules, in the order a run writes them:
// SoundOn, WinnerName1..10 with WinnerScore1..10, LastWinnerName.
RunSettings CaptureRunSettings();

// Sets one of them; false for another name or a value of the wrong form.
bool SetRunSetting(const std::string& name, const std::string& value);

// Whether SetRunSetting would take this name and value (changes nothing).
bool IsRunSetting(const std::string& name, const std::string& value);

// Names travel as single words: bytes outside '!'..'~' and '%' itself are
// written %XX; the empty name is a lone '%'.
std::string EncodeRunName(const std::string& name);
bool DecodeRunName(const std::string& word, std::string& name);

// A line of text inside a run's line: as a name, but spaces stay spaces,
// except a last one (%20), which an editor trimming lines would lose.
std::string EncodeRunText(const std::string& text);
bool DecodeRunText(const std::string& encoded, std::string& text);

// The level pack a game was played on, carried by its run: the name of the
// pack's file (for its Best Players file) and the pack's text as the pack
// writer writes its levels.
struct RunPack {
  std::string Name;
  std::string Text;
  bool operator==(const RunPack& other) const { return Name == other.Name && Text == other.Text; }
};

// The pack in play, read from `packPath`; Text is empty for the built-in
// levels.
RunPack CaptureRunPack(const std::string& packPath);

// Puts the run's pack in play, as --levels would. False with the reader's
// messages in `report` when its levels do not load.
bool UseRunPack(const RunPack& pack, std::string& report);

}  // namespace glimdra
