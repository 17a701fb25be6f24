// The replay tool's modelled audio device: WAVE durations in ticks, the
// lines it prints and how long a started block counts as playing.
#include "modelled_audio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace glimdra {
namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, uint32_t v) {
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies four characters without the closing zero, so tag must have at least four.
void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// A WAVE image of `dataBytes` bytes of sound at the given rate and block
// alignment, optionally with an odd-sized chunk before the format chunk.
Bytes MakeWave(uint32_t rate, uint16_t blockAlign, uint32_t dataBytes, bool extraChunk = false) {
  Bytes b;
  PutTag(b, "RIFF");
  // The RIFF size stays 0, so the expected durations must come from the chunks and not from this
  // field.
  Put32(b, 0);
  PutTag(b, "WAVE");
  if (extraChunk) {
    PutTag(b, "LIST");
    Put32(b, 3);
    b.insert(b.end(), {1, 2, 3, 0});  // 3 bytes and the pad byte
  }
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, rate);
  Put32(b, rate * blockAlign);
  Put16(b, blockAlign);
  Put16(b, static_cast<uint16_t>(blockAlign * 8));
  PutTag(b, "data");
  Put32(b, dataBytes);
  b.insert(b.end(), dataBytes, 0);
  return b;
}

struct DurationCase {
  const char* name;
  Bytes wave;
  int64_t ticks;
};

// At 22050 samples of 2 bytes a second, a tick is 2205 bytes. 2205 * 2 bytes give exactly 2 ticks,
// two bytes more give 3, and 1764 * 2 = 3528 bytes, or 1.6 ticks, round up to 2.
TEST(WaveDurationTicks, CountsFiftyMillisecondTicksRoundedUp) {
  Bytes truncated = MakeWave(22050, 2, 22050 * 2);
  // 44 is the length of everything before the sound. The data chunk still claims 44100 bytes but
  // 4410 remain, which is 2 ticks.
  truncated.resize(44 + 2205 * 2);  // only 100 ms of the promised second
  Bytes noData = MakeWave(22050, 2, 0);
  // 36 bytes end just before the data tag: 12 of RIFF header and 24 of fmt chunk.
  noData.resize(36);
  Bytes hugeChunk = MakeWave(22050, 2, 10);
  // Bytes 16 to 19 hold the size of the fmt chunk, which now claims 4294967295 bytes. Stepping
  // over it with 32-bit sums would wrap round; the answer must be 0.
  hugeChunk[16] = 0xFF, hugeChunk[17] = 0xFF, hugeChunk[18] = 0xFF, hugeChunk[19] = 0xFF;
  const std::vector<DurationCase> cases = {
      {"exactly two ticks", MakeWave(22050, 2, 2205 * 2), 2},
      {"one sample more is a third tick", MakeWave(22050, 2, 2205 * 2 + 2), 3},
      {"80 ms footstep", MakeWave(22050, 2, 1764 * 2), 2},
      {"half a minute", MakeWave(22050, 2, 22050 * 2 * 30), 600},
      {"other rate and alignment", MakeWave(44100, 4, 44100 * 4), 20},
      {"chunk before fmt, padded", MakeWave(22050, 2, 2205 * 2, true), 2},
      {"empty data", MakeWave(22050, 2, 0), 0},
      {"data cut short plays what is there", truncated, 2},
      {"no data chunk", noData, 0},
      {"chunk size beyond the image", hugeChunk, 0},
      {"zero rate", MakeWave(0, 2, 100), 0},
      {"not a wave", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, 0},
      {"empty", Bytes{}, 0},
  };
  for (const DurationCase& c : cases) EXPECT_EQ(WaveDurationTicks(c.wave), c.ticks) << c.name;
}

TEST(SoundLine, PrintsTheWayAndTheSlotExceptForAStop) {
  EXPECT_EQ(SoundLine(0, "loop", 19), R"({"tick":0,"sound":"loop","slot":19})");
  EXPECT_EQ(SoundLine(12, "once", 2), R"({"tick":12,"sound":"once","slot":2})");
  EXPECT_EQ(SoundLine(7, "ifidle", 18), R"({"tick":7,"sound":"ifidle","slot":18})");
  EXPECT_EQ(SoundLine(3, "stop", -1), R"({"tick":3,"sound":"stop"})");
}

class ModelledAudioTest : public ::testing::Test {
 protected:
  // The lambda reads tick each time it is called, so a test sets the printed tick by assigning it.
  // out and tick are declared before audio because members are built in that order and audio's
  // constructor is handed both.
  ModelledAudioTest() : audio(out, [this] { return tick; }) {
    audio.Prepare(2, MakeWave(22050, 2, 2205 * 2 * 3 / 2));  // 150 ms: 3 ticks
    audio.Prepare(20, MakeWave(22050, 2, 22050 * 2));
    audio.Prepare(7, Bytes{1, 2, 3});
  }
  std::ostringstream out;
  int64_t tick = 0;
  ModelledAudio audio;
};

TEST_F(ModelledAudioTest, PrintsEveryStartAndStopWithItsTick) {
  tick = 4;
  audio.Start(20, true);
  tick = 9;
  // Start prints no stop of its own, as the single start line in the first call shows; this call
  // gives the stop line.
  audio.Stop();
  audio.Start(2, false);
  EXPECT_EQ(out.str(),
            "{\"tick\":4,\"audio\":\"start\",\"slot\":20,\"loop\":true}\n"
            "{\"tick\":9,\"audio\":\"stop\"}\n"
            "{\"tick\":9,\"audio\":\"start\",\"slot\":2,\"loop\":false}\n");
}

TEST_F(ModelledAudioTest, OneShotPlaysForItsDurationInTicks) {
  audio.Start(2, false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(audio.IsPlaying()) << i;
    // AdvanceTick runs the playing time down. The fixture's tick stays 0 here, as it only supplies
    // the number for printed lines.
    audio.AdvanceTick();
  }
  EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(ModelledAudioTest, LoopPlaysUntilStoppedAndAStartCutsOff) {
  audio.Start(20, true);
  for (int i = 0; i < 1000; ++i) audio.AdvanceTick();
  EXPECT_TRUE(audio.IsPlaying());
  // There is no Stop in between: Start itself must replace the loop, or the channel would still be
  // playing after 3 ticks.
  audio.Start(2, false);  // the loop ends; the one-shot runs its own length
  for (int i = 0; i < 3; ++i) audio.AdvanceTick();
  EXPECT_FALSE(audio.IsPlaying());
  audio.Start(20, true);
  audio.Stop();
  EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(ModelledAudioTest, UnreadableOrForgottenBlockIsPrintedButSilent) {
  // Slot 7 holds three bytes that are no WAVE, so even a looping start stays silent.
  audio.Start(7, true);
  EXPECT_FALSE(audio.IsPlaying());
  audio.Forget(2);
  audio.Start(2, false);
  EXPECT_FALSE(audio.IsPlaying());
  audio.Start(40, false);  // no such slot
  EXPECT_FALSE(audio.IsPlaying());
  EXPECT_NE(out.str().find("\"slot\":7,\"loop\":true"), std::string::npos);
}

}  // namespace
}  // namespace glimdra
