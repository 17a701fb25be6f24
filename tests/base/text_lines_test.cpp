#include "base/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimdra {
namespace {

// The readers that split files with these trust two things: NextLine gives
// the lines an editor shows, and CountLineEnds never counts fewer than that
// less one (they reserve CountLineEnds + 1 entries).
TEST(TextLinesTest, LinesAsAnEditorShowsThem) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
    size_t lineEnds;
  };
  const Case cases[] = {
      {"", {}, 0},
      {"one", {"one"}, 0},
      {"one\n", {"one"}, 1},
      {"one\ntwo", {"one", "two"}, 1},
      {"one\r\ntwo\r\n", {"one", "two"}, 2},
      {"\n\n", {"", ""}, 2},
      {"a\r\r\nb", {"a\r", "b"}, 1},  // only the last CR before the LF is the line end's
      {"\r\n", {""}, 1},
      {std::string("x\0y\nz", 5), {std::string("x\0y", 3), "z"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < c.text.size();) lines.emplace_back(NextLine(c.text, pos));
    EXPECT_EQ(lines, c.lines) << ::testing::PrintToString(c.text);
    EXPECT_EQ(CountLineEnds(c.text), c.lineEnds) << ::testing::PrintToString(c.text);
    EXPECT_LE(lines.size(), CountLineEnds(c.text) + 1) << ::testing::PrintToString(c.text);
    // The same lines with their CRs give the text back when put together,
    // as a rewritten options file must.
    std::string rejoined;
    for (size_t pos = 0; pos < c.text.size();)
      rejoined.append(NextLineKeepingCr(c.text, pos)).push_back('\n');
    if (!c.text.empty() && c.text.back() != '\n') rejoined.pop_back();
    EXPECT_EQ(rejoined, c.text);
  }
}

}  // namespace
}  // namespace glimdra
