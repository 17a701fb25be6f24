// The sound bank the build composes: every slot the game plays holds a WAVE
// image of the agreed format and length, and the tunes loop without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra::testing {
namespace {

struct Wave {
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
  std::vector<int16_t> samples;
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0.0; }
};

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// A strict reader: a RIFF WAVE with a fmt chunk, then a data chunk that
// fills the rest of the image exactly.
bool ParseWave(const std::vector<uint8_t>& b, Wave& wave) {
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return false;
  if (Read32(b, 4) != b.size() - 8) return false;
  if (std::memcmp(b.data() + 12, "fmt ", 4) != 0 || Read32(b, 16) != 16) return false;
  wave.format = Read16(b, 20);
  wave.channels = Read16(b, 22);
  wave.rate = Read32(b, 24);
  wave.bits = Read16(b, 34);
  if (Read32(b, 28) != wave.rate * wave.channels * wave.bits / 8) return false;
  if (std::memcmp(b.data() + 36, "data", 4) != 0 || Read32(b, 40) != b.size() - 44) return false;
  for (size_t at = 44; at + 1 < b.size(); at += 2)
    wave.samples.push_back(static_cast<int16_t>(Read16(b, at)));
  return true;
}

int Peak(const Wave& wave) {
  int peak = 0;
  for (int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double Mean(const Wave& wave) {
  double sum = 0;
  for (int16_t s : wave.samples) sum += s;
  return sum / static_cast<double>(wave.samples.size());
}

class GeneratedBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetAllModules();
    const std::filesystem::path bankPath = std::filesystem::path(BuildDir()) / "DATA" / "one.sf";
    std::ifstream in(bankPath, std::ios::binary);
    ASSERT_TRUE(in) << bankPath;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Loaded the way the game loads it, as "data/one.sf" in the game's folder.
    TempFolder folder;
    folder.WriteFile("DATA/one.sf", bytes);
    LoadSoundBank(folder.Folders());
    for (int k = 0; k < SoundSlotCount; ++k)
      ParseWave(Sound.SoundSlots[static_cast<size_t>(k)].Block, waves[static_cast<size_t>(k)]);
    ResetAllModules();
  }
  static std::array<Wave, SoundSlotCount> waves;
};
std::array<Wave, SoundSlotCount> GeneratedBankTest::waves;

TEST_F(GeneratedBankTest, SlotsOneToTwentyHoldAudibleMonoWaves) {
  for (int k = 1; k <= 20; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const Wave& wave = waves[static_cast<size_t>(k)];
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.bits, 16);
    ASSERT_FALSE(wave.samples.empty());
    EXPECT_GT(Peak(wave), 6000) << "too quiet to hear";
    EXPECT_LT(Peak(wave), 32767) << "clipped";
    EXPECT_LT(std::fabs(Mean(wave)), 200.0) << "constant offset";
  }
  EXPECT_TRUE(waves[0].samples.empty());
  for (int k = 21; k < SoundSlotCount; ++k) EXPECT_TRUE(waves[static_cast<size_t>(k)].samples.empty());
}

TEST_F(GeneratedBankTest, EffectsAreShortAndFootstepsEndBeforeTheNextStep) {
  for (int k = 1; k <= 18; ++k) {
    SCOPED_TRACE("slot " + std::to_string(k));
    EXPECT_LE(waves[static_cast<size_t>(k)].Seconds(), 1.0);
    // Effects start and end quietly, or they would click.
    EXPECT_LT(std::abs(waves[static_cast<size_t>(k)].samples.front()), 300);
    EXPECT_LT(std::abs(waves[static_cast<size_t>(k)].samples.back()), 300);
  }
  for (int k : {16, 17, 18}) EXPECT_LT(waves[static_cast<size_t>(k)].Seconds(), 0.15) << "slot " << k;
  // The fall restarts it every other tick; it must not drone on beyond that.
  EXPECT_LE(waves[3].Seconds(), 0.1);
}

TEST_F(GeneratedBankTest, TunesLastTwentyToFortySecondsAndLoopWithoutAClick) {
  for (int k : {19, 20}) {
    SCOPED_TRACE("slot " + std::to_string(k));
    const Wave& wave = waves[static_cast<size_t>(k)];
    EXPECT_GE(wave.Seconds(), 20.0);
    EXPECT_LE(wave.Seconds(), 40.0);
    // The jump from the last sample back to the first is no bigger than the
    // ordinary steps inside the tune.
    int largestStep = 0;
    for (size_t i = 1; i < wave.samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(wave.samples[i] - wave.samples[i - 1]));
    const int seam = std::abs(wave.samples.front() - wave.samples.back());
    EXPECT_LT(seam, largestStep / 4);
    // Played once (the name entry) it must also start quietly.
    EXPECT_LT(std::abs(wave.samples.front()), 300);
  }
}

}  // namespace
}  // namespace glimdra::testing
