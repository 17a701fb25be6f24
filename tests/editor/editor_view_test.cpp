#include "editor/editor_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "editor/editor_layout.h"
#include "game/maze_rules.h"
#include "game/playfield.h"
#include "game/screen_fixture.h"
#include "gamedata/levels.h"
#include "support/golden.h"

namespace glimdra::editor {
namespace {

class EditorViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    LoadArtwork();
  }
};

bool Drawn(const Surface& s, const Box& box) {
  for (int32_t y = box.Y; y < box.Y + box.H; ++y)
    for (int32_t x = box.X; x < box.X + box.W; ++x)
      if (PeekPixel(s, x, y) != 0) return true;
  return false;
}

Box FieldBox(const TextField& field) {
  const int32_t width = field.Chars * GlyphAdvance + 2;  // and the shadow
  return {FieldLeft(field, static_cast<size_t>(field.Chars)), field.Y, width, LineHeight + 2};
}

// The fullest maze there is: every tile kind under every item, each drawn
// alone, so that no slot or text is drawn over a tile or an item standing
// on one, wherever a level puts them.
TEST_F(EditorViewTest, SlotsAndTextsStayClearOfTheMazeAndOfEachOther) {
  std::vector<Box> boxes;
  for (int32_t brush = 0; brush < BrushCount; ++brush) boxes.push_back(BrushSlot(brush));
  for (const TextField& f : {TimeField, StyleField, LevelField, FileField, HintField, CellField, BrushField})
    boxes.push_back(FieldBox(f));
  for (const TextField& f : NameFields) boxes.push_back(FieldBox(f));
  for (const TextField& f : StatusFields) boxes.push_back(FieldBox(f));
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    EXPECT_TRUE(a.X >= 0 && a.Y >= 0 && a.X + a.W <= 640 && a.Y + a.H <= 400) << "box " << i;
    const Box titleStrip{428, 0, 212, 28};  // the window's own, drawn on the picture
    EXPECT_FALSE(a.X < titleStrip.X + titleStrip.W && titleStrip.X < a.X + a.W && a.Y < titleStrip.H)
        << "box " << i << " under the title strip";
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      EXPECT_FALSE(a.X < b.X + b.W && b.X < a.X + a.W && a.Y < b.Y + b.H && b.Y < a.Y + a.H)
          << "boxes " << i << " and " << j;
    }
  }
  for (int32_t floor = 0; floor < 12; ++floor) {
    for (int32_t item : {itNone, itHeart, itKey, itClock, itFriend, itTreasure1, itTreasure2}) {
      Surface maze(640, 400);
      Game.DrawTarget = &maze;
      for (int32_t c = 1; c <= MazeSize; ++c) {
        for (int32_t r = 1; r <= MazeSize; ++r) {
          Levels.Floor(c, r) = floor;
          Levels.Items(c, r) = item;
        }
      }
      DrawMaze(0, Levels.Floor, Levels.Items);
      for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_FALSE(Drawn(maze, boxes[i])) << "box " << i << " over floor " << floor << " item " << item;
    }
  }
}

// A click anywhere on an entry's picture chooses that entry.
TEST_F(EditorViewTest, EveryVisiblePixelOfAStripEntrySelectsIt) {
  for (int32_t brush = 0; brush < BrushCount; ++brush) {
    Surface strip(640, 400);
    DrawBrushSample(brush, strip);
    int32_t pixels = 0;
    for (int32_t y = 0; y < 400; ++y) {
      for (int32_t x = 0; x < 640; ++x) {
        if (PeekPixel(strip, x, y) == 0) continue;
        ++pixels;
        ASSERT_EQ(BrushAt(x, y), brush) << "pixel " << x << "," << y;
      }
    }
    EXPECT_GT(pixels, 40) << "brush " << brush << " shows almost nothing";
  }
}

TEST_F(EditorViewTest, TheEditorScreen) {
  EditorSession session;
  ASSERT_TRUE(OpenPack(session.Model, "a-rather-long-file-name-for-a-pack.pack"));
  LevelText& level = CurrentLevel(session.Model);
  level.Name = "A name long enough for two lines";
  level.Rows[4] = "R R RhRkRcRpR1R2E   ";
  session.Model.Brush = 16;
  SetCursor(session.Model, 4, 5);
  PaintBrush(session.Model);
  PrepareEditorLevel(session.Model);
  DrawEditor(session, screen_);
  const std::string picture = testing::PictureAsText(screen_, 0, 400);
  // The golden file is found from where the suite runs, not the temp folder.
  const std::string here = folder_.Path();
  ASSERT_EQ(chdir((testing::BuildDir() + "/tests").c_str()), 0);
  testing::ExpectGolden("editor_screen.txt", picture);
  ASSERT_EQ(chdir(here.c_str()), 0);
}

TEST_F(EditorViewTest, TheMessagesPageCoversTheEditorAndLeavesNothingBehindWhenClosed) {
  EditorSession session;
  ASSERT_TRUE(OpenPack(session.Model, "m.pack"));
  PrepareEditorLevel(session.Model);
  DrawEditor(session, screen_);
  const std::vector<uint8_t> editing = screen_.Pixels;
  session.Model.Messages = {"m.pack:3: level 1 row 1 column 2: unknown item letter 'x' is no item"};
  session.Mode = EditorMode::ShowingMessages;
  DrawEditor(session, screen_);
  // The first line's text, and the colon after the file name that the
  // font has no glyph for (the seventh character, drawn as two dots).
  EXPECT_TRUE(Drawn(screen_, {12, 32, 6 * GlyphAdvance, LineHeight}));
  const int32_t colonX = 12 + 6 * GlyphAdvance;
  EXPECT_NE(PeekPixel(screen_, colonX + 7, 32 + 4), 0);
  EXPECT_NE(PeekPixel(screen_, colonX + 7, 32 + 11), 0);
  EXPECT_EQ(PeekPixel(screen_, colonX + 7, 32 + 8), 0);
  session.Mode = EditorMode::Editing;
  DrawEditor(session, screen_);
  EXPECT_EQ(screen_.Pixels, editing);
}

}  // namespace
}  // namespace glimdra::editor
