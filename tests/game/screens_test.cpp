// The story, the Best Players table and the name entry.
#include "game/screens.h"

#include <cstring>

#include "base/key_array.h"
#include "game/menu.h"
#include "game/screen_fixture.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"

namespace glimdra {
namespace {

// Checks the three text screens by setting key flags and calling their tick functions directly,
// with no dispatcher in between, so tests that depend on AnimTicks or LevelTicks must set those
// counters themselves. Each test enters a screen with its Show function or by setting GameState,
// then reads the outcome from the shared globals, the two surfaces and the recorded sound calls.
// The default winners are loaded first, so ranking has a filled table to sort into.
class ScreensTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SetDefaultWinners();
  }
  static void Press(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) KeyDown(key);
  }
  // Row 10 of the table doubles as the edit buffer for the name entry. The reference lets a test
  // preset the text as well as read it.
  static std::string& TypedName() { return Settings.WinnersTable[10].Name; }
};

TEST(StoryText, FullLinesAreFortyCharacters) {
  // Zero-based indexes into StoryLines. Index 11, " Good Luck...", has 13 characters, while lines
  // outside this list must fill all 40.
  const size_t shortLines[] = {5, 8, 10, 11};  // the ends of paragraphs
  for (size_t k = 0; k < StoryLines.size(); ++k) {
    const bool isShort = std::find(std::begin(shortLines), std::end(shortLines), k) != std::end(shortLines);
    if (isShort) {
      EXPECT_LT(std::strlen(StoryLines[k]), 40u) << k;
    } else {
      EXPECT_EQ(std::strlen(StoryLines[k]), 40u) << k;
    }
  }
  // The double space and the odd spelling are part of the expected text: with a single space after
  // "Help" the line would have only 39 characters.
  EXPECT_STREQ(StoryLines[4], " Help  to our brave capitan john to save");
  EXPECT_STREQ(StoryLines[11], " Good Luck...");
}

TEST_F(ScreensTest, StoryWaitsForAnyKeyAndReturnsWithoutSound) {
  LoadArtwork();
  ShowStory();
  EXPECT_EQ(Game.GameState, gsStory);
  // Taken after ShowStory returns. Equality with the back buffer shows that the dissolve has
  // finished, and the copy then proves that ticks without a key leave the picture alone.
  const std::vector<uint8_t> shown = screen_.Pixels;
  EXPECT_EQ(shown, efxScreen_.Pixels);
  for (int i = 0; i < 5; ++i) StoryTick();
  EXPECT_EQ(Game.GameState, gsStory);
  EXPECT_EQ(screen_.Pixels, shown);
  Press({vk::KeyA});
  StoryTick();
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_FALSE(AnyKeyDown());
  EXPECT_TRUE(sounds_.empty());
}

TEST_F(ScreensTest, RowTextPlacesRankNameAndScore) {
  struct Case {
    int32_t rank;
    const char* name;
    int64_t score;
    const char* row;
  };
  // A row is the rank, a space, the name cut or padded to 15, a space, and the score right-aligned
  // in 12: 1 + 1 + 15 + 1 + 12 = 30. Longer scores keep their last 12 characters, so 1234567890123
  // loses its leading 1 and -123456789012 loses its minus sign.
  const Case cases[] = {
      {1, "Captain John", 100000, "1 Captain John          100000"},
      {2, "A Name Longer Than Fifteen", 5, "2 A Name Longer T            5"},
      {3, "", -42, "3                          -42"},
      {4, "x", 999999999999, "4 x               999999999999"},
      {5, "x", 1234567890123, "5 x               234567890123"},
      {6, "x", -123456789012, "6 x               123456789012"},
      {7, "x", INT64_MIN, "7 x               036854775808"},
      {9, "FIFTEEN LETTERS", 0, "9 FIFTEEN LETTERS            0"},
  };
  for (const Case& c : cases) {
    Settings.WinnersTable[c.rank] = {c.name, c.score};
    const std::string row = WinnerRowText(c.rank);
    EXPECT_EQ(row.size(), 30u);
    EXPECT_EQ(row, c.row);
  }
}

// Without artwork the picture holds nothing but the rules and marks.
TEST_F(ScreensTest, DigitGroupMarksFollowTheScore) {
  const int64_t scores[] = {999, 1000, 999999, 1000000, 1000000000, 999999999999, 1000000000000, -5000};
  // One mark for each full group of three digits behind the leading ones: 999 has none, 1000 has
  // one, 1000000000000 has four. A negative score gets none, even at -5000.
  const int32_t marks[] = {0, 1, 1, 2, 3, 3, 4, 0};
  for (int32_t row = 1; row <= 8; ++row) Settings.WinnersTable[row].Score = scores[row - 1];
  ShowWinners();
  const Surface& back = efxScreen_;
  const auto filled = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t j = y; j < y + h; ++j) {
      for (int32_t i = x; i < x + w; ++i) {
        if (PeekPixel(back, i, j) != 8) return false;
      }
    }
    return true;
  };
  // Left edges of the marks from the thousands upwards. They lie 45 pixels apart, one step per
  // group of three digits.
  const int32_t lefts[] = {498, 453, 408, 363};
  for (int32_t row = 1; row <= 8; ++row) {
    const int32_t t = 30 * row;
    SCOPED_TRACE(row);
    EXPECT_TRUE(filled(95, t + 81, 450, 1));  // the rule
    EXPECT_EQ(PeekPixel(back, 94, t + 81), 0);
    EXPECT_EQ(PeekPixel(back, 545, t + 81), 0);
    EXPECT_TRUE(filled(110, t + 79, 4, 2));  // the stop after the rank
    for (int32_t m = 0; m < 4; ++m) {
      // Checks absence as well as presence: for 1000 only m = 0 may be filled, and the other three
      // places must not be.
      EXPECT_EQ(filled(lefts[m], t + 80, 4, 1), m < marks[row - 1]) << "mark " << m;
      // The empty neighbours pin each mark to exactly four pixels wide, and the empty pixel above
      // pins it to the single line resting on the rule.
      EXPECT_EQ(PeekPixel(back, lefts[m] - 1, t + 80), 0);
      EXPECT_EQ(PeekPixel(back, lefts[m] + 4, t + 80), 0);
      EXPECT_EQ(PeekPixel(back, lefts[m], t + 79), 0);
    }
  }
  EXPECT_EQ(screen_.Pixels, back.Pixels);  // dissolved onto the screen
}

TEST_F(ScreensTest, NameEntryStartsWithTheLastNameAndTheScore) {
  Settings.LastWinnerName = "JOHN";
  // The recorded score comes from LevelStartScore, not from the running Score.
  Game.LevelStartScore = 123456;
  // A key still down on entry must be dropped, or the first tick would append a space to the
  // offered name.
  KeyDown(vk::Space);
  ShowEnterName();
  EXPECT_EQ(Game.GameState, gsEnterName);
  EXPECT_EQ(TypedName(), "JOHN");
  EXPECT_EQ(Settings.WinnersTable[10].Score, 123456);
  EXPECT_EQ(sounds_, std::vector<std::string>{"once 19"});
  EXPECT_FALSE(AnyKeyDown());
  // The name box on the back buffer.
  EXPECT_EQ(PeekPixel(efxScreen_, 120, 180), 7);
  EXPECT_EQ(PeekPixel(efxScreen_, 519, 220), 7);
}

TEST_F(ScreensTest, KeysOfOneTickActInTheirFixedOrder) {
  struct Case {
    const char* before;
    std::vector<int32_t> keys;
    const char* after;
  };
  // Letters go in alphabetically, then digits ascending, then space, whatever the press order;
  // backspace acts after the letters. With 14 characters present, Y takes the last of 15 places
  // and Z is dropped, so a backspace in the same tick removes Y again. Keys that type nothing are
  // still cleared.
  const Case cases[] = {
      {"", {'Z', '5', vk::Space, 'A', '1'}, "AZ15 "},
      {"", {'Q', vk::Back}, ""},
      {"AB", {vk::Back}, "A"},
      {"", {vk::Back}, ""},
      {"ABCDEFGHIJKLMN", {'Z', 'Y'}, "ABCDEFGHIJKLMNY"},
      {"ABCDEFGHIJKLMN", {'Z', 'Y', vk::Back}, "ABCDEFGHIJKLMN"},
      {"ABCDEFGHIJKLMNO", {'0', vk::Space}, "ABCDEFGHIJKLMNO"},
      {"A", {vk::Numpad0, 105, 190, 186, vk::Shift}, "A"},
  };
  for (const Case& c : cases) {
    Game.GameState = gsEnterName;
    TypedName() = c.before;
    for (int32_t key : c.keys) KeyDown(key);
    EnterNameTick();
    EXPECT_EQ(TypedName(), c.after) << c.before;
    EXPECT_FALSE(AnyKeyDown());
    EXPECT_EQ(Game.GameState, gsEnterName);
  }
}

TEST_F(ScreensTest, EnterSortsTheNameInAndShowsTheTable) {
  Game.LevelStartScore = 70000;  // equal to the fourth: placed fifth
  ShowEnterName();
  // Enter shares the tick with the letters, so they must be added before the name is sorted in.
  Press({'B', 'O', vk::Return});
  EnterNameTick();
  EXPECT_EQ(Game.GameState, gsWinners);
  EXPECT_EQ(Game.NewWinnerRank, 5);
  EXPECT_EQ(Settings.WinnersTable[5].Name, "BO");
  EXPECT_EQ(Settings.WinnersTable[5].Score, 70000);
  EXPECT_EQ(Settings.LastWinnerName, "BO");
  EXPECT_FALSE(AnyKeyDown());

  // A second winner in the same run finds the name typed; enter on an empty
  // name stores it empty.
  Game.LevelStartScore = 200000;
  ShowEnterName();
  EXPECT_EQ(TypedName(), "BO");
  for (int i = 0; i < 3; ++i) {  // one letter per press; the third finds nothing
    Press({vk::Back});
    EnterNameTick();
  }
  Press({vk::Return});
  EnterNameTick();
  EXPECT_EQ(Game.NewWinnerRank, 1);
  EXPECT_EQ(Settings.WinnersTable[1].Name, "");
  EXPECT_EQ(WinnerRowText(1), "1                       200000");
}

TEST_F(ScreensTest, CursorBlinksAtTheEndOfTheName) {
  // Probes two opposite corners of the cursor, so a stray pixel of colour 7 is not enough.
  const auto cursorAt = [this](int32_t x) {
    return PeekPixel(screen_, x, 185) == 7 && PeekPixel(screen_, x + 2, 214) == 7;
  };
  // The run without artwork comes first, because the sheets stay loaded once LoadArtwork has run.
  for (bool artwork : {false, true}) {
    if (artwork) LoadArtwork();
    // The advance of one letter. The name is centred on 320, so two letters reach one advance to
    // either side and the cursor stands at 320 + cell.
    const int32_t cell = GGraph.FNT6MWB.Glyphs.FrameWidth + 1;
    Game.GameState = gsEnterName;
    TypedName() = "";
    screen_ = Surface(640, 400);
    Levels.LevelTicks = 2;
    EnterNameTick();
    EXPECT_TRUE(cursorAt(320)) << artwork;
    TypedName() = "AB";
    Levels.LevelTicks = 3;
    EnterNameTick();
    EXPECT_FALSE(cursorAt(320 + cell)) << artwork;  // odd tick: no cursor drawn
    Levels.LevelTicks = 4;
    EnterNameTick();
    EXPECT_TRUE(cursorAt(320 + cell)) << artwork;
  }
}

class BlinkingRowTest : public ScreensTest {};

TEST_F(BlinkingRowTest, NewRowBlinksEveryEightTicksAndKeyReturnsWithMusic) {
  LoadArtwork();
  Game.NewWinnerRank = 3;
  ShowWinners();
  const std::vector<uint8_t> table = screen_.Pixels;
  // Returns the number of changed pixels within the band of rank 3, y from 155 to 184, and counts
  // those elsewhere in outside.
  const auto rowDiffers = [&](int32_t& outside) {
    int32_t inside = 0;
    outside = 0;
    for (int32_t y = 0; y < 400; ++y) {
      for (int32_t x = 0; x < 640; ++x) {
        const size_t k = static_cast<size_t>(y * 640 + x);
        if (screen_.Pixels[k] == table[k]) continue;
        (y >= 30 * 3 + 65 && y < 30 * 3 + 95 ? inside : outside) += 1;
      }
    }
    return inside;
  };
  int32_t outside = 0;
  // AnimTicks / 8 selects the phase: 0, 7, 16 and 23 give the even quotients 0 and 2, which show
  // the plain table. The values 8, 15 and 24 further down give 1 and 3, which blank the row.
  for (int32_t ticks : {0, 7, 16, 23}) {
    Levels.AnimTicks = ticks;
    WinnersTick();
    EXPECT_EQ(rowDiffers(outside), 0) << ticks;
  }
  for (int32_t ticks : {8, 15, 24}) {
    Levels.AnimTicks = ticks;
    WinnersTick();
    EXPECT_GT(rowDiffers(outside), 0) << ticks;
    EXPECT_EQ(outside, 0);
    // The hidden phase may only turn pixels to colour 0, so the text vanishes instead of changing
    // colour.
    for (size_t k = 0; k < table.size(); ++k) {
      if (screen_.Pixels[k] != table[k]) {
        ASSERT_EQ(screen_.Pixels[k], 0);
      }
    }
  }
  // The sheet is shared, so a mode left over from blanking the row would alter later drawing with
  // this font.
  EXPECT_EQ(GGraph.FNT6SWB.Glyphs.Mode, ModeKeyed);
  EXPECT_TRUE(sounds_.empty());

  KeyDown(vk::Space);
  WinnersTick();
  EXPECT_EQ(Game.GameState, gsMenu);
  // Clearing the rank keeps a later visit to the table from blinking this row again.
  EXPECT_EQ(Game.NewWinnerRank, 0);
  EXPECT_EQ(sounds_, std::vector<std::string>{"loop 20"});
  EXPECT_FALSE(AnyKeyDown());
}

// No new rank is set here, in contrast to the blinking test: ticks leave the table unchanged and
// the key returns to the menu silently.
TEST_F(ScreensTest, TableFromTheMenuReturnsWithoutRestartingMusic) {
  ShowWinners();
  EXPECT_EQ(Game.GameState, gsWinners);
  const std::vector<uint8_t> table = screen_.Pixels;
  WinnersTick();
  EXPECT_EQ(screen_.Pixels, table);
  KeyDown(vk::Return);
  WinnersTick();
  EXPECT_EQ(Game.GameState, gsMenu);
  EXPECT_TRUE(sounds_.empty());
}

}  // namespace
}  // namespace glimdra
