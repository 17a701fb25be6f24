// The three ways of playing, the stop and the SoundOn switch, as they reach
// the one audio channel and as the observer reports them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sound/sound.h"
#include "support/recording_audio.h"
#include "support/test_support.h"

namespace glimdra::testing {
namespace {

using Lines = std::vector<std::string>;

// Every test starts with sound on, a bank of twenty playable slots and an empty event list. The
// device is a member of the fixture, so TearDown must reset the modules while it still exists.
class PlayModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllModules();
    SetAudioDevice(&audio);
    // Slots 1 to 20 playable, slot 0 and 21 to 32 empty.
    std::vector<uint8_t> bank;
    // A record is a four-byte size, low byte first, then that many data bytes. Record 2 is 4 0 0 0
    // 2 2 2 2; record 0 is a bare zero size, which leaves its slot empty.
    for (int k = 0; k <= 20; ++k) {
      const uint8_t size = k == 0 ? 0 : 4;
      bank.insert(bank.end(), {size, 0, 0, 0});
      bank.insert(bank.end(), size, static_cast<uint8_t>(k));
    }
    LoadSoundBankFromMemory(bank.data(), bank.size());
    // Loading a bank already sends a stop to the device; without this it would head every expected
    // list.
    audio.events.clear();
    SetSoundObserver(
        [this](const char* way, int32_t slot) { reported.push_back(way + (" " + std::to_string(slot))); });
    Sound.SoundOn = true;
  }
  void TearDown() override { ResetAllModules(); }
  void Advance(int ticks) {
    for (int i = 0; i < ticks; ++i) audio.Advance();
  }

  RecordingAudio audio;
  Lines reported;
};

TEST_F(PlayModesTest, OnceCutsOffWhatPlaysAndRunsToItsEnd) {
  PlaySoundLoop(20);
  PlaySoundOnce(2);
  // Each start is preceded by a stop, even the first one on a silent channel.
  EXPECT_EQ(audio.events, (Lines{"stop", "loop 20", "stop", "start 2"}));
  EXPECT_TRUE(audio.IsPlaying());
  Advance(audio.playTicks);
  EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(PlayModesTest, SoundOffStopsEverythingWhicheverWayIsAsked) {
  PlaySoundLoop(20);
  Sound.SoundOn = false;
  audio.events.clear();
  PlaySoundOnce(2);
  PlaySoundIfIdle(18);
  PlaySoundLoop(19);
  // One stop for each of the three calls and no start: with sound off, even PlaySoundIfIdle stops
  // the loop.
  EXPECT_EQ(audio.events, (Lines{"stop", "stop", "stop"}));
  EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(PlayModesTest, EmptyOrUnknownSlotDoesNotInterrupt) {
  PlaySoundLoop(20);
  audio.events.clear();
  // 0 has an empty record, 21 and 32 are slots the bank never filled, and the rest lie outside the
  // table.
  for (int32_t slot : {0, 21, 32, -1, 33, 1000}) {
    PlaySoundOnce(slot);
    PlaySoundIfIdle(slot);
    PlaySoundLoop(slot);
  }
  EXPECT_TRUE(audio.events.empty());
  EXPECT_TRUE(audio.IsPlaying());
}

TEST_F(PlayModesTest, IfIdleNeverPlaysOverLoopingMusic) {
  PlaySoundLoop(20);
  for (int tick = 0; tick < 50; ++tick) {
    PlaySoundIfIdle(18);
    audio.Advance();
  }
  EXPECT_EQ(audio.events, (Lines{"stop", "loop 20"}));
  EXPECT_TRUE(audio.IsPlaying());
}

TEST_F(PlayModesTest, IfIdleWaitsForTheEffectBeforeToEnd) {
  PlaySoundOnce(2);
  audio.events.clear();
  // With playTicks at 3, two ticks leave one to go, so the request for 18 is dropped. It is not
  // queued either: after the last tick only 17 starts.
  Advance(audio.playTicks - 1);
  PlaySoundIfIdle(18);
  EXPECT_TRUE(audio.events.empty());
  audio.Advance();
  PlaySoundIfIdle(17);
  // No stop of its own: it only starts on a silent channel.
  EXPECT_EQ(audio.events, (Lines{"start 17"}));
}

TEST_F(PlayModesTest, LoopRepeatsUntilTheNextStartOrStop) {
  PlaySoundLoop(19);
  Advance(1000);
  EXPECT_TRUE(audio.IsPlaying());
  StopSound();
  EXPECT_FALSE(audio.IsPlaying());
  PlaySoundLoop(19);
  PlaySoundOnce(5);
  Advance(audio.playTicks);
  EXPECT_FALSE(audio.IsPlaying());
}

TEST_F(PlayModesTest, ObserverHearsOnlyTheGamesOwnCalls) {
  PlaySoundLoop(20);
  PlaySoundOnce(2);
  PlaySoundIfIdle(18);
  StopSound();
  Sound.SoundOn = false;
  PlaySoundOnce(7);
  FreeSoundBank();
  // The stops inside the play operations and the release reach the device
  // but are not calls of the game.
  EXPECT_EQ(reported, (Lines{"loop 20", "once 2", "ifidle 18", "stop -1", "once 7"}));
  // The last three stops come from StopSound, from PlaySoundOnce with sound off, and from
  // FreeSoundBank. The ifidle call left no event because sound 2 was still playing.
  EXPECT_EQ(audio.events, (Lines{"stop", "loop 20", "stop", "start 2", "stop", "stop", "stop"}));
}

TEST_F(PlayModesTest, FreedBankPlaysNothing) {
  PlaySoundLoop(20);
  FreeSoundBank();
  EXPECT_FALSE(audio.IsPlaying());
  audio.events.clear();
  PlaySoundOnce(2);
  PlaySoundLoop(20);
  EXPECT_TRUE(audio.events.empty());
}

TEST_F(PlayModesTest, BankOfTwentyRecordsLeavesTheMenuSilent) {
  std::vector<uint8_t> bank;
  // Twenty records fill slots 0 to 19, so slot 20 stays empty and asking for it leaves loop 19
  // running.
  for (int k = 0; k < 20; ++k) bank.insert(bank.end(), {1, 0, 0, 0, 9});
  LoadSoundBankFromMemory(bank.data(), bank.size());
  audio.events.clear();
  PlaySoundLoop(19);
  PlaySoundLoop(20);
  EXPECT_EQ(audio.events, (Lines{"stop", "loop 19"}));
}

}  // namespace
}  // namespace glimdra::testing
