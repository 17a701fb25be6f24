// Helpers shared by every test program, whatever layer it tests: a fresh
// game and a temporary folder to run in. They need only the platform layer;
// the fakes of the layers above are in counting_host.h and recording_audio.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra::testing {

// Puts every module this test program links back to its state at program
// start, with nothing installed (no host, audio device, sound observer or
// machine facts). Each program links the one definition of its layer
// (support/reset_<layer>.cpp), so a test of a low layer resets that layer
// and the ones below and cannot reach the ones above.
void ResetAllModules();

// Makes a fresh empty folder and changes into it for the lifetime of the
// object; changes back and removes it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  // Writes a file (folders created as needed) relative to the folder.
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;

 private:
  std::string path_;
  std::string previous_;
};

// The folder holding the generated DATA/ of this build.
std::string BuildDir();

}  // namespace glimdra::testing
