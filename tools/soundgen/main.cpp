// glimdra-sounds FILE: synthesises every effect and both tunes and writes
// the sound bank: slot 0 empty, then the effects and the two tunes in the
// order of their slots (sound/sound_slots.h).
#include <cstdio>
#include <fstream>

#include "effects.h"
#include "tunes.h"
#include "wave_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glimdra-sounds FILE\n");
    return 1;
  }
  std::vector<uint8_t> bank;
  soundgen::AppendRecord(bank, {});
  for (int slot = glimdra::FirstEffectSound; slot <= glimdra::LastEffectSound; ++slot)
    soundgen::AppendRecord(bank, soundgen::EncodeWave(soundgen::MakeEffect(slot)));
  soundgen::AppendRecord(bank, soundgen::EncodeWave(soundgen::TitleTune()));
  soundgen::AppendRecord(bank, soundgen::EncodeWave(soundgen::MenuTune()));
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bank.data()), static_cast<std::streamsize>(bank.size()));
  return out ? 0 : 1;
}
