// The machine tag: what it is made of and what it ignores, that it stays the
// same from build to build, the earlier rules still recognised, and the POSIX
// facts it is made from.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <vector>

#include "gamedata/settings.h"
#include "platform/machine_facts.h"
#include "support/test_support.h"
#ifdef _WIN32
#include "platform/windows_machine_facts.h"
#endif

namespace glimdra {
namespace {

class MachineTagTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override { testing::ResetAllModules(); }
  static void UseFacts(const MachineFacts& facts) {
    SetMachineFactsSource([facts] { return facts; });
  }
  static std::string TagOf(const MachineFacts& facts) {
    UseFacts(facts);
    return BuildMachineTag("");
  }
  static std::string PreviousTagOf(const MachineFacts& facts) {
    UseFacts(facts);
    return BuildMachineTagByRule(MachineTagRule::First, "");
  }
  static std::string SizedTagOf(const MachineFacts& facts) {
    UseFacts(facts);
    return BuildMachineTagByRule(MachineTagRule::Sized, "");
  }
};

// Letter number n (from 1) of the name alphabet.
char Letter(int n) { return NameAlphabet[n - 1]; }

// The tag letters of bytes given in hexadecimal: each hex digit d is letter
// d + 1, so the letters follow the digits one for one.
std::string LettersOfHex(const std::string& hex) {
  std::string letters;
  for (char c : hex) letters += Letter(1 + (c <= '9' ? c - '0' : c - 'a' + 10));
  return letters;
}

std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A real workstation, as its kernel reports it.
MachineFacts Workstation() {
  MachineFacts facts;
  facts.HaveSystem = true;
  facts.SystemName = "Linux";
  facts.Release = "6.1.0-28-amd64";
  facts.Version = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.119-1 (2024-11-22)";
  facts.Machine = "x86_64";
  facts.HaveHostName = true;
  facts.HostName = "workstation";
  facts.HaveMachineId = true;
  facts.MachineId = "4b1f0c9e2d7a48e6b35c90f1a2d8e7c4";
  facts.PageSize = 4096;
  facts.Processors = 8;
  facts.ProcessorsOnline = 8;
  facts.RootSize = 1056858439680;
  facts.CurrentSize = 1056858439680;
  facts.CurrentDirectory = "/home/player/games/glimdra-ii";
  return facts;
}

// Every saved table depends on these values: a change of a rule, the
// digest, the byte order or the encoding would reset every player's table.
// The digests were worked out apart from the game's code (64-bit FNV-1a of
// the folder, and of the machine's facts each followed by a zero byte).
TEST_F(MachineTagTest, TheTagOfAKnownMachineNeverChanges) {
  // "id", "Linux", "x86_64" and the machine id.
  EXPECT_EQ(TagOf(Workstation()), LettersOfHex("5fbd17bfc262f3c7"
                                               "c80db237d7e4f373"));
  // Where the system keeps no id: "host", "Linux", "x86_64", "workstation".
  MachineFacts noId = Workstation();
  noId.HaveMachineId = false;
  EXPECT_EQ(TagOf(noId), LettersOfHex("5fbd17bfc262f3c7"
                                      "7cdac0a6719e64bf"));
  // The earlier rule's tag, still read: the host, the page size, the
  // processors and the two sizes.
  EXPECT_EQ(SizedTagOf(Workstation()), LettersOfHex("5fbd17bfc262f3c7"
                                                    "3c02c661a7c4f3fc"));
}

TEST_F(MachineTagTest, WhatChangesTheTagAndWhatDoesNot) {
  struct Case {
    const char* what;
    std::function<void(MachineFacts&)> change;
    bool keepsTable;
    bool keepsTableWithoutId;  // where the system keeps no machine id
  };
  const std::string longFolder = "/srv/" + std::string(4000, 'g') + "/glimdra";
  const Case cases[] = {
      {"a kernel update (release and version)",
       [](MachineFacts& f) {
         f.Release = "6.1.0-31-amd64";
         f.Version = "#1 SMP PREEMPT_DYNAMIC Debian 6.1.128-1 (2025-02-07)";
       },
       true, true},
      {"a core taken offline", [](MachineFacts& f) { f.ProcessorsOnline = 7; }, true, true},
      {"a core added", [](MachineFacts& f) { ++f.Processors, ++f.ProcessorsOnline; }, true, true},
      {"a grown root", [](MachineFacts& f) { f.RootSize += 4096; }, true, true},
      {"a shrunk current file system", [](MachineFacts& f) { f.CurrentSize -= 4096; }, true, true},
      {"sizes that cannot be read", [](MachineFacts& f) { f.RootSize = f.CurrentSize = -1; }, true, true},
      {"another page size", [](MachineFacts& f) { f.PageSize = 16384; }, true, true},
      {"a renamed host", [](MachineFacts& f) { f.HostName = "laptop"; }, true, false},
      {"a host name that cannot be asked", [](MachineFacts& f) { f.HaveHostName = false; }, true, false},
      {"a host name differing in the last of 64 letters",
       [](MachineFacts& f) { f.HostName = std::string(63, 'h') + "2"; }, true, false},
      {"another machine id", [](MachineFacts& f) { f.MachineId = "0b1f0c9e2d7a48e6b35c90f1a2d8e7c4"; }, false,
       true},
      {"another folder", [](MachineFacts& f) { f.CurrentDirectory += "2"; }, false, false},
      {"a folder differing only after 4000 letters",
       [&longFolder](MachineFacts& f) { f.CurrentDirectory = longFolder + "2"; }, false, false},
      {"another machine type", [](MachineFacts& f) { f.Machine = "aarch64"; }, false, false},
      {"another system", [](MachineFacts& f) { f.SystemName = "FreeBSD"; }, false, false},
      {"a system that cannot be asked", [](MachineFacts& f) { f.HaveSystem = false; }, false, false},
  };
  // The same cases on an ordinary machine, on one with a 64-letter host name
  // and a long folder, where the first rule lost the folder, and on one
  // whose system keeps no machine id, where the host name stands in for it.
  MachineFacts longNames = Workstation();
  longNames.HostName = std::string(64, 'h');
  longNames.CurrentDirectory = longFolder;
  MachineFacts noId = Workstation();
  noId.HaveMachineId = false;
  noId.MachineId.clear();
  for (const MachineFacts& base : {Workstation(), longNames, noId}) {
    const std::string before = TagOf(base);
    for (const Case& c : cases) {
      MachineFacts changed = base;
      c.change(changed);
      EXPECT_EQ(TagOf(changed) == before, base.HaveMachineId ? c.keepsTable : c.keepsTableWithoutId)
          << c.what << ", host " << base.HostName.size() << " letters, id " << base.HaveMachineId;
    }
  }
}

// An id and a host name that happen to be the same text are still two
// machines: a system that lost its id does not take another's table.
TEST_F(MachineTagTest, AHostNamedLikeAMachineIdIsNotThatMachine) {
  MachineFacts withId = Workstation();
  MachineFacts named = Workstation();
  named.HaveMachineId = false;
  named.HostName = withId.MachineId;
  EXPECT_NE(TagOf(withId), TagOf(named));
}

TEST_F(MachineTagTest, TheTagIsShortAndMadeOfTheFirstSixteenLetters) {
  MachineFacts facts = Workstation();
  facts.HostName = std::string(64, 'h');
  facts.CurrentDirectory = "/" + std::string(4000, 'a');
  const std::string tag = TagOf(facts);
  EXPECT_EQ(tag.size(), 32u);
  EXPECT_EQ(tag.find_first_not_of(std::string(NameAlphabet, 16)), std::string::npos);
}

// The earlier rule, still needed to recognise the files it wrote: each byte
// of the facts became two letters, high half first, cut to 250 letters.
TEST_F(MachineTagTest, PreviousRuleEncodesEachByteAsTwoLettersHighHalfFirst) {
  MachineFacts facts;
  facts.PageSize = 4;
  facts.Processors = 3;  // configured processors were not part of it
  facts.ProcessorsOnline = 1;
  facts.RootSize = -1;
  facts.CurrentSize = 0;
  facts.CurrentDirectory = "/\xff";
  // "41" "-1" "0" "/\xff": '4' = 0x34, '1' = 0x31, '-' = 0x2d, '0' = 0x30, '/' = 0x2f.
  const std::string expected = {Letter(4),  Letter(5),  Letter(4),  Letter(2), Letter(3),
                                Letter(14), Letter(4),  Letter(2),  Letter(4), Letter(1),
                                Letter(3),  Letter(16), Letter(16), Letter(16)};
  EXPECT_EQ(PreviousTagOf(facts), expected);
  facts.CurrentDirectory = "/" + std::string(300, 'a');
  EXPECT_EQ(PreviousTagOf(facts).size(), 250u);
}

TEST_F(MachineTagTest, PreviousRuleCountedReleaseAndHostBeforeTheSizes) {
  MachineFacts facts;
  facts.SystemName = "Li";
  facts.Release = "6";
  facts.HostName = "h";
  const size_t bare = PreviousTagOf(facts).size();
  facts.HaveSystem = true;
  EXPECT_EQ(PreviousTagOf(facts).size(), bare + 6);
  facts.HaveHostName = true;
  const std::string tag = PreviousTagOf(facts);
  EXPECT_EQ(tag.size(), bare + 8);
  EXPECT_EQ(tag.substr(tag.size() - 10, 2), std::string({Letter(7), Letter(9)}));  // 'h' = 0x68
}

TEST_F(MachineTagTest, TagsOfEveryRuleAreThisMachinesAndNoOthers) {
  const MachineFacts here = Workstation();
  const std::string current = TagOf(here);
  const std::string sized = SizedTagOf(here);
  const std::string previous = PreviousTagOf(here);
  EXPECT_NE(current, sized);
  MachineFacts elsewhere = here;
  elsewhere.HostName = "laptop";
  elsewhere.MachineId = "0b1f0c9e2d7a48e6b35c90f1a2d8e7c4";
  const std::string foreign = TagOf(elsewhere);
  const std::string foreignSized = SizedTagOf(elsewhere);
  const std::string foreignPrevious = PreviousTagOf(elsewhere);
  UseFacts(here);
  EXPECT_TRUE(IsThisMachinesTag(current, ""));
  EXPECT_TRUE(IsThisMachinesTag(sized, ""));
  EXPECT_TRUE(IsThisMachinesTag(previous, ""));
  EXPECT_FALSE(IsThisMachinesTag(foreign, ""));
  EXPECT_FALSE(IsThisMachinesTag(foreignSized, ""));
  EXPECT_FALSE(IsThisMachinesTag(foreignPrevious, ""));
  EXPECT_FALSE(IsThisMachinesTag(current.substr(0, 31), ""));
  EXPECT_FALSE(IsThisMachinesTag("", ""));
}

// Windows has its own facts, tested with its own reader.
#ifndef _WIN32
TEST_F(MachineTagTest, PosixFactsDescribeThisMachineAndFolder) {
  testing::TempFolder folder;
  const MachineFacts facts = ReadPosixMachineFacts(folder.Path());
  EXPECT_TRUE(facts.HaveSystem);
  EXPECT_FALSE(facts.SystemName.empty());
  EXPECT_FALSE(facts.Machine.empty());
  EXPECT_EQ(facts.PageSize, static_cast<uint64_t>(sysconf(_SC_PAGESIZE)));
  EXPECT_EQ(facts.Processors, static_cast<uint64_t>(sysconf(_SC_NPROCESSORS_CONF)));
  EXPECT_GE(facts.Processors, facts.ProcessorsOnline);
  EXPECT_GE(facts.ProcessorsOnline, 1u);
  EXPECT_GT(facts.RootSize, 0);
  EXPECT_GT(facts.CurrentSize, 0);
  // The folder as getcwd() named it when the game still entered it: links
  // followed, whichever name the folder is given by.
  const std::filesystem::path real = std::filesystem::canonical(folder.Path());
  EXPECT_EQ(std::filesystem::path(facts.CurrentDirectory), real);
  std::filesystem::create_directory_symlink(real, folder.At("link"));
  EXPECT_EQ(ReadPosixMachineFacts(folder.At("link/")).CurrentDirectory, real.string());
  EXPECT_EQ(std::filesystem::path(ReadPosixMachineFacts("").CurrentDirectory),
            std::filesystem::current_path());
  EXPECT_EQ(facts.MachineId, ReadMachineIdFrom({MachineIdFiles[0], MachineIdFiles[1]}));
  EXPECT_EQ(facts.HaveMachineId, !facts.MachineId.empty());
  // With no source installed the tag is made from these facts.
  SetMachineFactsSource({});
  const std::string here = BuildMachineTag(folder.Path());
  EXPECT_EQ(here, TagOf(facts));
  EXPECT_EQ(BuildMachineTag(folder.At("link")), here);
}
#endif

// The id files as systemd, D-Bus and a half-finished first boot leave them.
TEST_F(MachineTagTest, MachineIdIsReadFromTheFirstFileThatHoldsOne) {
  testing::TempFolder folder;
  const std::string id = "4b1f0c9e2d7a48e6b35c90f1a2d8e7c4";
  const std::string other = "9e2d7a48e6b35c90f1a2d8e7c44b1f0c";
  struct Case {
    const char* what;
    const char* first;  // nullptr: no such file
    std::string second;
    std::string expected;
  };
  const Case cases[] = {
      {"systemd's file with its line end", "4b1f0c9e2d7a48e6b35c90f1a2d8e7c4\n", other + "\n", id},
      {"without a line end", "4b1f0c9e2d7a48e6b35c90f1a2d8e7c4", "", id},
      {"only D-Bus's file", nullptr, other + "\n", other},
      {"an empty first file", "", other + "\n", other},
      {"a first boot not yet finished", "uninitialized\n", other + "\n", other},
      {"capitals", "4B1F0C9E2D7A48E6B35C90F1A2D8E7C4\n", "", ""},
      {"one digit short", "4b1f0c9e2d7a48e6b35c90f1a2d8e7c\n", "", ""},
      {"a second line", "4b1f0c9e2d7a48e6b35c90f1a2d8e7c4\nx\n", "", ""},
      {"a space inside", "4b1f0c9e2d7a48e6 35c90f1a2d8e7c4\n", "", ""},
      {"neither file", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder.At("etc"));
    std::filesystem::create_directory(folder.At("etc"));
    if (c.first) folder.WriteFile("etc/machine-id", BytesOf(c.first));
    if (!c.second.empty()) folder.WriteFile("etc/dbus-id", BytesOf(c.second));
    EXPECT_EQ(ReadMachineIdFrom({folder.At("etc/machine-id"), folder.At("etc/dbus-id")}), c.expected)
        << c.what;
  }
  // A folder where the file should be is no id, and stops nothing.
  std::filesystem::remove_all(folder.At("etc"));
  std::filesystem::create_directories(folder.At("etc/machine-id"));
  folder.WriteFile("etc/dbus-id", BytesOf(other));
  EXPECT_EQ(ReadMachineIdFrom({folder.At("etc/machine-id"), folder.At("etc/dbus-id")}), other);
}

TEST_F(MachineTagTest, AnotherFolderGivesAnotherTag) {
  std::string first, second;
  {
    testing::TempFolder a;
    first = BuildMachineTag(a.Path());
  }
  {
    testing::TempFolder b;
    second = BuildMachineTag(b.Path());
  }
  EXPECT_NE(first, second);
}

#ifdef _WIN32
// With no source installed the tag is made of the facts Windows gives.
TEST_F(MachineTagTest, TheFactsOfWindowsAreWhatTheTagIsMadeOf) {
  testing::TempFolder folder;
  const std::string here = BuildMachineTag(folder.Path());
  UseFacts(ReadWindowsMachineFacts(folder.Path()));
  EXPECT_EQ(BuildMachineTag(folder.Path()), here);
}
#endif

}  // namespace
}  // namespace glimdra
