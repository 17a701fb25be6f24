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

}  // namespace glimdra
