// The machine tag: its encoding, its optional pieces, its cap, and the POSIX
// facts it is made from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "gamedata/machine_facts.h"
#include "gamedata/settings.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

class MachineTagTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override { testing::ResetAllModules(); }
  static std::string TagOf(const MachineFacts& facts) {
    SetMachineFactsSource([facts] { return facts; });
    return BuildMachineTag();
  }
};

// Letter number n (from 1) of the name alphabet.
char Letter(int n) { return NameAlphabet[n - 1]; }

TEST_F(MachineTagTest, EachByteBecomesTwoLettersHighHalfFirst) {
  MachineFacts facts;
  facts.PageSize = 4;
  facts.Processors = 1;
  facts.RootSize = -1;
  facts.CurrentSize = 0;
  facts.CurrentDirectory = "/\xff";
  // "41" "-1" "0" "/\xff": '4' = 0x34, '1' = 0x31, '-' = 0x2d, '0' = 0x30, '/' = 0x2f.
  const std::string expected = {Letter(4),  Letter(5),  Letter(4),  Letter(2), Letter(3),
                                Letter(14), Letter(4),  Letter(2),  Letter(4), Letter(1),
                                Letter(3),  Letter(16), Letter(16), Letter(16)};
  EXPECT_EQ(TagOf(facts), expected);
}

TEST_F(MachineTagTest, SystemAndHostPiecesOnlyWhenKnown) {
  MachineFacts facts;
  facts.SystemName = "Li";
  facts.HostName = "h";
  const size_t bare = TagOf(facts).size();
  facts.HaveSystem = true;
  EXPECT_EQ(TagOf(facts).size(), bare + 4);
  facts.HaveHostName = true;
  EXPECT_EQ(TagOf(facts).size(), bare + 6);
  const std::string tag = TagOf(facts);
  // The host name comes after the system piece, before the sizes.
  EXPECT_EQ(tag.substr(tag.size() - 10, 2), std::string({Letter(7), Letter(9)}));  // 'h' = 0x68
}

TEST_F(MachineTagTest, CutTo250LettersOfTheFirstSixteen) {
  MachineFacts facts;
  facts.CurrentDirectory = "/" + std::string(300, 'a');
  const std::string tag = TagOf(facts);
  EXPECT_EQ(tag.size(), 250u);
  const std::string digits(NameAlphabet, 16);
  EXPECT_EQ(tag.find_first_not_of(digits), std::string::npos);
}

#ifndef _WIN32
TEST_F(MachineTagTest, PosixFactsDescribeThisMachineAndFolder) {
  testing::TempFolder folder;
  const MachineFacts facts = ReadPosixMachineFacts();
  EXPECT_TRUE(facts.HaveSystem);
  EXPECT_FALSE(facts.SystemName.empty());
  EXPECT_EQ(facts.PageSize, static_cast<uint64_t>(sysconf(_SC_PAGESIZE)));
  EXPECT_GE(facts.Processors, 1u);
  EXPECT_GT(facts.RootSize, 0);
  EXPECT_GT(facts.CurrentSize, 0);
  EXPECT_EQ(std::filesystem::path(facts.CurrentDirectory), std::filesystem::current_path());
  // With no source installed the tag is made from these facts.
  SetMachineFactsSource({});
  const std::string here = BuildMachineTag();
  EXPECT_EQ(here, TagOf(facts));
}
#endif

// A real system: a long kernel version string and a folder whose name only
// differs late. The version must not push the folder out of the tag.
TEST_F(MachineTagTest, FoldersDifferingLateStillGiveDifferentTags) {
  MachineFacts facts;
  facts.HaveSystem = true;
  facts.SystemName = "Linux";
  facts.Release = "6.1.0-28-amd64";
  facts.Version = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.119-1 (2024-11-22)";
  facts.Machine = "x86_64";
  facts.HaveHostName = true;
  facts.HostName = "workstation";
  facts.PageSize = 4096;
  facts.Processors = 8;
  facts.RootSize = 1056858439680;
  facts.CurrentSize = 1056858439680;
  const std::string base = "/home/player/games/glimdra-ii/";
  facts.CurrentDirectory = base + "a";
  const std::string first = TagOf(facts);
  facts.CurrentDirectory = base + "b";
  const std::string second = TagOf(facts);
  EXPECT_NE(first, second);
  facts.Version = "#2 SMP PREEMPT_DYNAMIC Debian 6.1.123-1 (2025-01-02)";
  EXPECT_EQ(TagOf(facts), second) << "a kernel update must not throw the table away";
}

TEST_F(MachineTagTest, AnotherFolderGivesAnotherTag) {
  std::string first, second;
  {
    testing::TempFolder a;
    first = BuildMachineTag();
  }
  {
    testing::TempFolder b;
    second = BuildMachineTag();
  }
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace glimdra
