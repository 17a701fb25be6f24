// glimdra: the game in its own borderless 640 x 400 window.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "data_folders.h"
#include "editor_loop.h"
#include "game_window.h"
#include "gamedata/level_pack_file.h"
#include "message_loop.h"
#include "sdl_audio.h"
#include "shell/form.h"
#include "shell/platform.h"
#include "sound/audio_device.h"

namespace {

// Without a display SDL settles for a window nobody can see; a game in such a
// window would run unseen until killed. Only asking for it by name counts.
bool NoVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || SDL_strcasecmp(asked, driver) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A level pack is read before the game enters its data folder, so that its
  // name means what it meant where the player typed it.
  std::string editPath;
  if (argc == 3 && std::strcmp(argv[1], "--levels") == 0) {
    std::string report;
    const bool loaded = glimdra::PlayLevelPackFile(argv[2], report);
    std::fputs(report.c_str(), stderr);
    if (!loaded) return 1;
  } else if (argc == 3 && std::strcmp(argv[1], "--edit") == 0) {
    editPath = glimdra::sdl::AbsolutePath(argv[2]);
    if (!glimdra::sdl::UseEditedPack(editPath)) return 1;
  } else if (argc != 1) {
    std::fprintf(stderr, "usage: glimdra [--levels FILE | --edit FILE]\n");
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  if (NoVisibleDisplay()) {
    std::fprintf(stderr, "glimdra: cannot open a window (no display)\n");
    SDL_Quit();
    return 1;
  }
  // Controllers are a welcome extra: without them the game runs as ever.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "glimdra: no game controllers (%s)\n", SDL_GetError());
  glimdra::sdl::EnterDataFolders();
  std::unique_ptr<glimdra::AudioDevice> audio = glimdra::OpenMixerAudio();
  glimdra::SetAudioDevice(audio.get());

  glimdra::InitialiseModules();
  glimdra::sdl::GameWindow window;
  std::string error;
  if (!window.Open(error)) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", error.c_str());
    glimdra::FormDestroy();
    glimdra::SetAudioDevice(nullptr);
    SDL_Quit();
    return 1;
  }
  glimdra::SetHost(&window);
  glimdra::FormCreate();
  glimdra::FormShow();
  window.Repaint();

  if (editPath.empty()) {
    glimdra::sdl::RunMessageLoop(window);
  } else {
    glimdra::sdl::RunEditorLoop(window, editPath);
  }

  glimdra::FormDestroy();
  glimdra::SetHost(nullptr);
  glimdra::SetAudioDevice(nullptr);
  audio.reset();
  SDL_Quit();
  return 0;
}
