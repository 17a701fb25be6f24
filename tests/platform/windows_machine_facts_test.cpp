// The machine facts of Windows, as the system gives them (that they are what
// the machine tag is made of is in tests/gamedata/machine_tag_test.cpp).
#ifdef _WIN32
#include "platform/windows_machine_facts.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>

#include "platform/machine_facts.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

class WindowsMachineFactsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override { testing::ResetAllModules(); }
};

TEST_F(WindowsMachineFactsTest, DescribeThisMachineAndFolder) {
  testing::TempFolder folder;
  const MachineFacts facts = ReadWindowsMachineFacts();
  SYSTEM_INFO system{};
  GetNativeSystemInfo(&system);
  EXPECT_TRUE(facts.HaveSystem);
  EXPECT_EQ(facts.SystemName, "Windows");
  EXPECT_EQ(facts.Machine, "x86_64");
  EXPECT_EQ(facts.PageSize, system.dwPageSize);
  EXPECT_EQ(facts.Processors, system.dwNumberOfProcessors);
  EXPECT_EQ(facts.ProcessorsOnline, facts.Processors);
  const char* computer = std::getenv("COMPUTERNAME");
  ASSERT_NE(computer, nullptr);
  EXPECT_TRUE(facts.HaveHostName);
  EXPECT_EQ(facts.HostName, computer);
  EXPECT_GT(facts.RootSize, 0);
  EXPECT_GT(facts.CurrentSize, 0);
  EXPECT_EQ(std::filesystem::path(facts.CurrentDirectory), std::filesystem::current_path());
  EXPECT_NE(facts.CurrentDirectory.find('\\'), std::string::npos) << facts.CurrentDirectory;
  // The installation's GUID, as Windows (and Wine) keep it: 36 letters,
  // dashes after the 8th, 12th, 16th and 20th digit.
  EXPECT_TRUE(facts.HaveMachineId);
  ASSERT_EQ(facts.MachineId.size(), 36u) << facts.MachineId;
  for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(facts.MachineId[dash], '-') << facts.MachineId;
}

// Folder names reach the tag as UTF-8, whatever the system's code page:
// a lossy conversion would give two different folders the same tag.
TEST_F(WindowsMachineFactsTest, FolderNamesKeepTheirLetters) {
  testing::TempFolder folder;
  const std::filesystem::path accented = std::filesystem::current_path() / L"sp\u00e9l\u00e9";
  ASSERT_TRUE(std::filesystem::create_directory(accented));
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(accented);
  const MachineFacts facts = ReadWindowsMachineFacts();
  std::filesystem::current_path(previous);
  const std::string tail = "\\sp\xc3\xa9l\xc3\xa9";
  ASSERT_GE(facts.CurrentDirectory.size(), tail.size());
  EXPECT_EQ(facts.CurrentDirectory.substr(facts.CurrentDirectory.size() - tail.size()), tail);
}

}  // namespace
}  // namespace glimdra
#endif
