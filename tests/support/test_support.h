// Helpers shared by the test programs: a fresh game, a temporary folder to
// run in, and fakes of the platform.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/window_host.h"
#include "platform/game_path.h"
#include "sound/audio_device.h"

namespace glimdra::testing {

// Puts every module of the game back to its state at program start.
void ResetAllModules();

// Makes a fresh empty folder for the lifetime of the object and removes it
// afterwards; the current folder stays as it is: the game is given the
// folder (Folders()) as it is given its own.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  // The game's folders with this one holding DATA.
  GameFolders Folders() const { return {path_, ""}; }
  // The path of `relative` inside the folder.
  std::string At(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes a file (folders created as needed) relative to the folder.
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::string path_;
};

// The folder holding the generated DATA/ of this build.
std::string BuildDir();

class CountingHost final : public WindowHost {
 public:
  void Repaint() override { ++repaints; }
  void Terminate() override { ++terminations; }
  void Minimise() override { ++minimisations; }
  int repaints = 0;
  int terminations = 0;
  int minimisations = 0;
};

// Records what reaches the audio device, as text: "start 5", "loop 20",
// "stop". Plays every started sound for `playTicks` calls of Advance().
class RecordingAudio final : public AudioDevice {
 public:
  void Prepare(int32_t slot, const std::vector<uint8_t>& wave) override;
  void Forget(int32_t slot) override;
  void Start(int32_t slot, bool loop) override;
  void Stop() override;
  bool IsPlaying() override;
  void Advance();
  std::vector<std::string> events;
  int playTicks = 3;

 private:
  int remaining_ = 0;
  bool looping_ = false;
};

}  // namespace glimdra::testing
