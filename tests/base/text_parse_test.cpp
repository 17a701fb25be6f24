/*
 * Pins down how text is read into integers, yes/no values and trimmed strings, and how bytes are
 * digested. The parsers return whether they accepted the text and write through their last
 * reference only if they did. The tests therefore load the target with a known value first, so
 * that a write after a refusal shows.
 */
#include "base/text_parse.h"

#include <gtest/gtest.h>

#include <string>

namespace glimdra {
namespace {

TEST(TextParseTest, IntegersAreTheWholeTextWithinTheirRange) {
  struct Case {
    std::string text;
    int64_t low, high;
    bool read;
    int64_t value;
  };
  // Both bounds are inclusive: against 0 to 10, "10" is read and "11" is refused. One sign may
  // lead, zeros in front do not change the base ("007" is 7), and a blank or letter anywhere
  // refuses the whole text. The last three rows sit on the edges of int64_t, where one more must
  // be refused rather than wrap.
  const Case cases[] = {
      {"0", 0, 10, true, 0},
      {"10", 0, 10, true, 10},
      {"11", 0, 10, false, 0},
      {"-1", 0, 10, false, 0},
      {"-7", -10, 10, true, -7},
      {"+7", -10, 10, true, 7},
      {"+-7", -10, 10, false, 0},
      {"--7", -10, 10, false, 0},
      {"+", -10, 10, false, 0},
      {"-", -10, 10, false, 0},
      {"", -10, 10, false, 0},
      {" 7", -10, 10, false, 0},
      {"7 ", -10, 10, false, 0},
      {"7x", -10, 10, false, 0},
      {"0x7", -10, 10, false, 0},
      {"007", -10, 10, true, 7},
      {"9223372036854775807", INT64_MIN, INT64_MAX, true, INT64_MAX},
      {"-9223372036854775808", INT64_MIN, INT64_MAX, true, INT64_MIN},
      {"9223372036854775808", INT64_MIN, INT64_MAX, false, 0},
  };
  for (const Case& c : cases) {
    // No case expects 12345, so finding it after a refusal proves the caller's earlier value was
    // kept.
    int64_t value = 12345;
    EXPECT_EQ(ParseInteger(c.text, c.low, c.high, value), c.read) << '"' << c.text << '"';
    EXPECT_EQ(value, c.read ? c.value : 12345) << '"' << c.text << '"';
  }
}

TEST(TextParseTest, NarrowIntegersKeepToTheirType) {
  int32_t value = 0;
  EXPECT_TRUE(ParseInteger("2147483647", value));
  EXPECT_EQ(value, INT32_MAX);
  EXPECT_FALSE(ParseInteger("2147483648", value));
  uint32_t count = 0;
  EXPECT_TRUE(ParseInteger("4294967295", count));
  EXPECT_EQ(count, UINT32_MAX);
  EXPECT_FALSE(ParseInteger("-1", count));
  EXPECT_FALSE(ParseInteger("17", value, 1, 16));
  // 17 fits the type but not the bounds 1 to 16. The value from the first read is still here, so
  // neither refusal in between wrote to it.
  EXPECT_EQ(value, INT32_MAX);
}

TEST(TextParseTest, SwitchesAndBooleans) {
  struct Case {
    std::string text;
    bool isSwitch, isBoolean, value;
  };
  // A switch takes true, yes, on and 1 or their opposites in any case, while a boolean takes just
  // the lower-case words: "TRUE" is a switch but no boolean.
  const Case cases[] = {
      {"true", true, true, true},    {"false", true, true, false}, {"TRUE", true, false, true},
      {"Yes", true, false, true},    {"on", true, false, true},    {"1", true, false, true},
      {"no", true, false, false},    {"OFF", true, false, false},  {"0", true, false, false},
      {"yess", false, false, false}, {"", false, false, false},    {"tru", false, false, false},
  };
  for (const Case& c : cases) {
    // Starting from the opposite of the expected value makes a parser that accepts the text but
    // writes nothing fail.
    bool value = !c.value;
    EXPECT_EQ(ParseSwitch(c.text, value), c.isSwitch) << c.text;
    if (c.isSwitch) {
      EXPECT_EQ(value, c.value) << c.text;
    }
    value = !c.value;
    EXPECT_EQ(ParseBoolean(c.text, value), c.isBoolean) << c.text;
    if (c.isBoolean) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(TextParseTest, TrimTakesBlanksFromBothEndsOnly) {
  EXPECT_EQ(Trim(" \t a b \r"), "a b");
  EXPECT_EQ(Trim(" \t\r "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(Trim("\na\n"), "\na\n");  // line ends are the line splitter's
}

TEST(TextParseTest, Fnv1aMatchesItsPublishedValues) {
  EXPECT_EQ(Fnv1a64("", 0), 0xcbf29ce484222325ull);
  EXPECT_EQ(Fnv1a64("a", 1), 0xaf63dc4c8601ec8cull);
  EXPECT_EQ(Fnv1a64("foobar", 6), 0x85944171f73967e8ull);
  // A digest continued over two pieces is the digest of the whole.
  EXPECT_EQ(Fnv1a64("bar", 3, Fnv1a64("foo", 3)), Fnv1a64("foobar", 6));
}

}  // namespace
}  // namespace glimdra
