#include "sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

#include "base/problem_report.h"

namespace glimdra {

namespace {

// The bank's own format, so the mixer never has to resample.
constexpr int kRate = 22050;
constexpr int kChannels = 1;
// About 23 ms at 22050 Hz: short enough that a footstep lands with its frame.
constexpr int kBufferSamples = 512;
constexpr int kChannel = 0;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < SoundSlotCount; }

// The driver SDL is using, else the one asked for by name.
std::string AudioDriverName() {
  if (const char* current = SDL_GetCurrentAudioDriver()) return current;
  const char* asked = SDL_getenv("SDL_AUDIODRIVER");
  return asked && asked[0] ? asked : "default";
}

void ReportSilence() {
  ReportProblem("cannot open the audio device '" + AudioDriverName() + "' (" + SDL_GetError() +
                "); the game goes on without sound");
}

}  // namespace

MixerAudioDevice::MixerAudioDevice() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      ReportSilence();
      return;
    }
    ownsSubsystem_ = true;
  }
  // A card that refuses our format gets its own; the mixer converts each
  // chunk once when it is decoded.
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferSamples) != 0 &&
      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
    ReportSilence();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk*& chunk : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioDevice::Prepare(int32_t slot, const std::vector<uint8_t>& wave) {
  if (!open_ || !ValidSlot(slot) || wave.empty()) return;
  Forget(slot);
  SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
  if (!source) return;
  // Decoded once here; a block the mixer cannot read stays silent (null).
  chunks_[static_cast<size_t>(slot)] = Mix_LoadWAV_RW(source, 1);
}

void MixerAudioDevice::Forget(int32_t slot) {
  if (!open_ || !ValidSlot(slot)) return;
  Mix_Chunk*& chunk = chunks_[static_cast<size_t>(slot)];
  if (!chunk) return;
  // The mixer may still be playing this chunk.
  Mix_HaltChannel(kChannel);
  Mix_FreeChunk(chunk);
  chunk = nullptr;
}

void MixerAudioDevice::Start(int32_t slot, bool loop) {
  if (!open_) return;
  Mix_HaltChannel(kChannel);
  if (!ValidSlot(slot)) return;
  Mix_Chunk* chunk = chunks_[static_cast<size_t>(slot)];
  if (!chunk) return;
  Mix_PlayChannel(kChannel, chunk, loop ? -1 : 0);
}

void MixerAudioDevice::Stop() {
  if (open_) Mix_HaltChannel(kChannel);
}

void MixerAudioDevice::SetVolume(int32_t percent) {
  if (open_) Mix_Volume(kChannel, std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100);
}

bool MixerAudioDevice::IsPlaying() { return open_ && Mix_Playing(kChannel) != 0; }

}  // namespace glimdra
