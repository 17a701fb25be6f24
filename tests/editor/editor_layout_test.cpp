/*
 * Checks how texts are fitted to the editor's narrow fields, by dropping the front of a path or by
 * wrapping words over lines that each have their own width in characters.
 */
#include "editor/editor_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glimdra::editor {
namespace {

TEST(EditorLayoutTest, ALongPathKeepsItsEndAndShortTextsStayWhole) {
  EXPECT_EQ(ShortenFromLeft("levels.pack", 19), "levels.pack");
  // The dots count towards the limit: 3 of them and the last 9 characters make 12. A limit of 2
  // has no room for dots, so just the end is kept.
  EXPECT_EQ(ShortenFromLeft("a-rather-long-name.pack", 12), "...name.pack");
  EXPECT_EQ(ShortenFromLeft("abcdef", 2), "ef");
}

// Lines break between words; what is left over ends the last line in "...".
TEST(EditorLayoutTest, WordsWrapBetweenWordsAndWhatDoesNotFitIsCut) {
  struct Case {
    const char* text;
    std::vector<size_t> widths;
    std::vector<std::string> lines;
  };
  // In the long sentence, "characters and no" would fit 19 by itself but not with the dots (17 + 3
  // = 20), so "no" goes too. A word longer than its line is split at the width.
  const Case cases[] = {
      {"SAVED. OPENED X.PACK", {15, 17, 19}, {"SAVED. OPENED", "X.PACK"}},
      {"NOT SAVED.", {15, 17}, {"NOT SAVED."}},
      {"A name has at most 40 characters and no double quote",
       {15, 17, 19},
       {"A name has at", "most 40", "characters and..."}},
      {"ABCDEFGHIJKLMNOPQRST", {8, 8}, {"ABCDEFGH", "IJKLM..."}},
      {"", {8}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> lines = WrapWords(c.text, c.widths);
    EXPECT_EQ(lines, c.lines);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), c.widths[i]);
  }
}

}  // namespace
}  // namespace glimdra::editor
