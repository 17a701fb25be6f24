/*
 * Checks the limits of the key table: codes 1 to 255 are keys, and codes outside it change nothing
 * and read as up. The table is shared state, so the modules are reset before each test.
 */
#include "base/key_array.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace glimdra {
namespace {

class KeyArrayTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
};

TEST_F(KeyArrayTest, CodesOutsideTheTableAreIgnoredAndReadAsUp) {
  for (int32_t key : {0, -1, 256, 1000}) {
    KeyDown(key);
    EXPECT_FALSE(IsKeyDown(key)) << key;
  }
  EXPECT_FALSE(AnyKeyDown());
  KeyUp(-5);  // must not touch anything either
  EXPECT_FALSE(AnyKeyDown());
}

TEST_F(KeyArrayTest, BothEndsOfTheRangeAreKeys) {
  KeyDown(255);
  EXPECT_TRUE(AnyKeyDown());
  ClearKeys();
  EXPECT_FALSE(AnyKeyDown());
  KeyDown(1);
  EXPECT_TRUE(IsKeyDown(1));
  KeyUp(1);
  EXPECT_FALSE(AnyKeyDown());
}

TEST_F(KeyArrayTest, AutoRepeatOnlySetsTheEntryAgain) {
  KeyDown(vk::KeyX);
  KeyDown(vk::KeyX);
  EXPECT_EQ(KeyArray[vk::KeyX], 1);
  // The sum would be 2 if the repeat counted up or set a second entry.
  int down = 0;
  for (uint8_t entry : KeyArray) down += entry;
  EXPECT_EQ(down, 1);
}

}  // namespace
}  // namespace glimdra
