// Reading the sound bank: good banks, short and damaged ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sound/sound.h"
#include "sound_test_audio.h"
#include "support/test_support.h"

namespace glimdra::testing {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes the size low byte first. Copying it into an unsigned value keeps the bit pattern of a
// negative size, so -1 becomes four bytes of 255.
void AppendSize(Bytes& bank, int32_t size) {
  uint32_t raw;
  std::memcpy(&raw, &size, sizeof raw);
  for (int shift = 0; shift < 32; shift += 8) bank.push_back(static_cast<uint8_t>(raw >> shift));
}

// A record whose data is `size` bytes of the value `fill`, so each slot's
// block can be told apart from its neighbours'.
void AppendRecord(Bytes& bank, int32_t size, uint8_t fill) {
  AppendSize(bank, size);
  bank.insert(bank.end(), static_cast<size_t>(size), fill);
}

// Sizes and fill values both rise with the slot: Records(3) gives sizes 3, 4 and 5 filled with 1,
// 2 and 3. A record that lands in the wrong slot therefore shows up as a wrong size.
Bytes Records(int count) {
  Bytes bank;
  for (int k = 0; k < count; ++k) AppendRecord(bank, 3 + k, static_cast<uint8_t>(k + 1));
  return bank;
}

struct BankCase {
  const char* name;
  Bytes bytes;
  std::vector<int32_t> sizes;  // expected size of slots 0, 1, ...; the rest empty
};

std::vector<BankCase> Cases() {
  std::vector<BankCase> cases;
  cases.push_back({"empty_file", {}, {}});
  cases.push_back({"shorter_than_a_size_field", {5, 0}, {}});
  cases.push_back({"three_records", Records(3), {3, 4, 5}});
  {
    Bytes bank;
    AppendRecord(bank, 0, 0);
    AppendRecord(bank, 4, 9);
    cases.push_back({"zero_size_record_leaves_slot_empty_and_goes_on", bank, {0, 4}});
  }
  {
    Bytes bank = Records(2);
    // The valid record after the negative size is there to prove that reading ends: slot 2 must
    // stay empty rather than receive its four bytes.
    AppendSize(bank, -1);
    AppendRecord(bank, 4, 9);
    cases.push_back({"negative_size_ends_the_bank", bank, {3, 4}});
  }
  {
    // Forty records are more than the table holds. The expected sizes follow the same 3 + k rule
    // but end at SoundSlotCount.
    Bytes bank = Records(40);
    std::vector<int32_t> sizes;
    for (int k = 0; k < SoundSlotCount; ++k) sizes.push_back(3 + k);
    cases.push_back({"records_beyond_the_last_slot_are_ignored", bank, sizes});
  }
  {
    Bytes bank = Records(3);
    // Slot 2 should get 5 bytes and only 4 remain. The whole record is dropped, not kept short.
    bank.resize(bank.size() - 1);
    cases.push_back({"truncated_last_record_is_dropped", bank, {3, 4}});
  }
  {
    Bytes bank = Records(2);
    // The largest 32-bit signed size, with only 100 bytes behind it. Adding it to a read position
    // in 32 bits would overflow, so this also covers the bounds check.
    AppendSize(bank, 0x7FFFFFFF);
    bank.insert(bank.end(), 100, 7);
    cases.push_back({"size_larger_than_the_rest_of_the_file", bank, {3, 4}});
  }
  {
    Bytes bank = Records(1);
    // Two of the four size bytes follow one complete record; the partial field must not count as a
    // size.
    bank.push_back(1);
    bank.push_back(0);
    cases.push_back({"cut_inside_a_size_field", bank, {3}});
  }
  return cases;
}

// Goes through the whole table, so slots past the end of the expected list are checked to be empty
// too. The size assertion comes before front() and back(), which need a block that is not empty.
void ExpectSlots(const BankCase& c) {
  for (int k = 0; k < SoundSlotCount; ++k) {
    const TSoundSlot& slot = Sound.SoundSlots[static_cast<size_t>(k)];
    const int32_t expected = k < static_cast<int>(c.sizes.size()) ? c.sizes[static_cast<size_t>(k)] : 0;
    SCOPED_TRACE("slot " + std::to_string(k));
    EXPECT_EQ(slot.Size, expected);
    ASSERT_EQ(slot.Block.size(), static_cast<size_t>(expected));
    // Each block holds its own record's bytes, not a neighbour's.
    if (expected > 0) {
      // Neighbouring records have different fill values, so a block running from one into the next
      // would differ at its two ends.
      EXPECT_EQ(slot.Block.front(), slot.Block.back());
    }
  }
}

// Runs each case through both loaders, from a file and from memory, against the same expected
// slots.
class SoundBankTest : public ::testing::TestWithParam<BankCase> {
 protected:
  void SetUp() override { ResetAllModules(); }
  void TearDown() override { ResetAllModules(); }
};

TEST_P(SoundBankTest, FromFileKeepsTheSlotsReadCompletely) {
  TempFolder folder;
  // The game names the file "data/one.sf"; the build writes DATA/one.sf.
  folder.WriteFile("DATA/one.sf", GetParam().bytes);
  LoadSoundBank(folder.Folders());
  ExpectSlots(GetParam());
}

TEST_P(SoundBankTest, FromMemoryReadsTheSameWay) {
  const Bytes& bytes = GetParam().bytes;
  LoadSoundBankFromMemory(bytes.data(), bytes.size());
  ExpectSlots(GetParam());
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Banks, SoundBankTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BankCase>& param) { return param.param.name; });

// The ledger device also records Prepare and Forget, which these tests need to check the order of
// calls around loading and freeing.
class SoundBankLifeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllModules();
    SetAudioDevice(&audio);
  }
  void TearDown() override { ResetAllModules(); }
  LedgerAudio audio;
};

TEST_F(SoundBankLifeTest, MissingFileLeavesEverySlotEmpty) {
  TempFolder folder;
  const Bytes old = Records(3);
  LoadSoundBankFromMemory(old.data(), old.size());
  LoadSoundBank(folder.Folders());  // no file here: the old bank is gone all the same
  for (const TSoundSlot& slot : Sound.SoundSlots) EXPECT_EQ(slot.Size, 0);
}

TEST_F(SoundBankLifeTest, InitEmptiesSlotsAndLoadsTheBank) {
  TempFolder folder;
  // The spelling differs in case from the other file tests, so the lookup must find the bank
  // whichever way it is written.
  folder.WriteFile("data/ONE.SF", Records(2));
  // Slot 30 lies beyond the two records in the file, so loading alone would not overwrite it; only
  // the clearing step can empty it.
  Sound.SoundSlots[30].Block = {1, 2};
  Sound.SoundSlots[30].Size = 2;
  InitSoundUnit(folder.Folders());
  EXPECT_EQ(Sound.SoundSlots[0].Size, 3);
  EXPECT_EQ(Sound.SoundSlots[1].Size, 4);
  EXPECT_EQ(Sound.SoundSlots[30].Size, 0);
  EXPECT_TRUE(Sound.SoundSlots[30].Block.empty());
}

TEST_F(SoundBankLifeTest, DeviceSeesEachPlayableBlockAndLetsGoAfterAStop) {
  Bytes bank;
  AppendRecord(bank, 3, 1);
  AppendRecord(bank, 0, 0);
  AppendRecord(bank, 5, 2);
  LoadSoundBankFromMemory(bank.data(), bank.size());
  // Slot 1 has a zero size and is never prepared, which is why no "forget 1" follows on release.
  ASSERT_EQ(audio.calls, (std::vector<std::string>{"stop", "prepare 0 3", "prepare 2 5"}));
  audio.calls.clear();
  FreeSoundBank();
  // The stop comes first: a playing block must not be freed under the device.
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop", "forget 0", "forget 2"}));
  for (const TSoundSlot& slot : Sound.SoundSlots) EXPECT_EQ(slot.Size, 0);
}

TEST_F(SoundBankLifeTest, ReloadingForgetsTheOldBlocksBeforePreparingNewOnes) {
  const Bytes first = Records(1);
  LoadSoundBankFromMemory(first.data(), first.size());
  audio.calls.clear();
  const Bytes second = Records(2);
  LoadSoundBankFromMemory(second.data(), second.size());
  // Slot 0 is in both banks. Forgetting it after the new prepare would make the device lose the
  // new block.
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"stop", "forget 0", "prepare 0 3", "prepare 1 4"}));
}

}  // namespace
}  // namespace glimdra::testing
