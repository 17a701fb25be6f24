// glimdra: the game in its own borderless 640 x 400 window.
#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "game_window.h"
#include "message_loop.h"
#include "sdl_audio.h"
#include "shell/form.h"
#include "shell/game_path.h"
#include "shell/platform.h"
#include "sound/audio_device.h"

namespace {

// The game opens its data files relative to the current folder. Started
// from elsewhere, it moves to its own folder when the data is there.
void ChangeToGameFolder() {
  if (access(glimdra::ResolveGamePath("DATA").c_str(), F_OK) == 0) return;
  char* base = SDL_GetBasePath();
  if (!base) return;
  const std::string folder = base;
  SDL_free(base);
  if (access((folder + "DATA").c_str(), F_OK) == 0 && chdir(folder.c_str()) != 0)
    std::fprintf(stderr, "glimdra: cannot change to %s\n", folder.c_str());
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "glimdra: cannot open a window (%s)\n", SDL_GetError());
    return 1;
  }
  ChangeToGameFolder();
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

  glimdra::sdl::RunMessageLoop(window);

  glimdra::FormDestroy();
  glimdra::SetHost(nullptr);
  glimdra::SetAudioDevice(nullptr);
  audio.reset();
  SDL_Quit();
  return 0;
}
