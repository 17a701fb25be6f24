/*
 * Works on the editor's model directly, without keys or a screen: it opens a pack, changes levels,
 * walks back through undo, and saves. Edits act on the cell under the cursor or on the current
 * level, so most tests place the cursor and choose a brush before painting. Results are read from
 * the level's text, where a cell is two characters, floor then item. Two tests go further and pass
 * the levels through the game's loader or the pack reader, to show that what was edited is what
 * gets played.
 */
#include "editor/editor_model.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>

#include "game/maze_rules.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

class EditorModelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(OpenPack(model_, folder_.At("mine.pack"))); }
  testing::TempFolder folder_;
  EditorModel model_;
};

TEST_F(EditorModelTest, ANewFileStartsFromOneEmptyLevelThatLoads) {
  ASSERT_EQ(model_.Levels.size(), 1u);
  EXPECT_EQ(ItemAt(model_, 1, 1), 'b');
  EXPECT_EQ(FloorAt(model_, 1, 1), 'R');
  EXPECT_EQ(LevelProblems(model_), "");
  EXPECT_FALSE(model_.Dirty);
}

TEST_F(EditorModelTest, PaintingAndClearingChangeOnlyTheCursorCellAndUndoWalksBack) {
  const LevelText before = model_.Levels[0];
  // Column 4 of row 7 is Rows[6] from offset 2 * (4 - 1) = 6. Brushes below 12 write the first of
  // its two characters, later ones the second, so the exit and the key end up side by side as
  // "Ek".
  SetCursor(model_, 4, 7);
  model_.Brush = 11;  // exit
  PaintBrush(model_);
  model_.Brush = 12 + 2;  // key
  PaintBrush(model_);
  EXPECT_EQ(model_.Levels[0].Rows[6].substr(6, 2), "Ek");
  EXPECT_TRUE(model_.Dirty);
  // Painting what is already there is no change to undo.
  PaintBrush(model_);
  ClearCell(model_);
  EXPECT_EQ(model_.Levels[0].Rows[6].substr(6, 2), "  ");
  // Four edits were made but only three can be undone: the clearing, the key and the exit. The
  // repeated key left no step behind.
  ASSERT_TRUE(Undo(model_));
  EXPECT_EQ(model_.Levels[0].Rows[6].substr(6, 2), "Ek");
  ASSERT_TRUE(Undo(model_));
  EXPECT_EQ(model_.Levels[0].Rows[6].substr(6, 2), "E ");
  ASSERT_TRUE(Undo(model_));
  EXPECT_EQ(model_.Levels[0], before);
  EXPECT_FALSE(Undo(model_));
  // The cursor stays inside the maze.
  MoveCursor(model_, 20, -20);
  EXPECT_EQ(model_.CursorCol, 10);
  EXPECT_EQ(model_.CursorRow, 1);
  // This step lands on -1 whatever the brush is, which must wrap round to the last one.
  StepBrush(model_, -model_.Brush - 1);
  EXPECT_EQ(model_.Brush, BrushCount - 1);
}

// The strip, the pack reader and the game share one table of letters; a
// letter out of place there paints one thing and plays as another.
TEST_F(EditorModelTest, EveryBrushPaintsALetterTheReaderKnowsAndTheGamePlaysAsItsName) {
  // The position in this table is the brush number, so the entries must keep the strip's order. A
  // brush added to the strip needs an entry here too, or the size check below stops the test.
  const std::pair<const char*, int32_t> plays[] = {
      {"hole", fkHole},
      {"floor", fkFloor},
      {"jump pad", fkJump},
      {"lift", fkLift},
      {"rotor", fkRotor},
      {"switch", fkSwitch},
      {"portal", fkPortal},
      {"crumbling", fkCrumble},
      {"invisible", fkInvisible},
      {"gap", fkGap},
      {"bridge", fkBridge},
      {"exit", fkExit},
      {"no item", itNone},
      {"heart", itHeart},
      {"key", itKey},
      {"clock", itClock},
      {"friend", itFriend},
      {"treasure", itTreasure1},
      {"big treasure", itTreasure2},
  };
  ASSERT_EQ(std::size(plays), static_cast<size_t>(BrushCount));
  // Gives each brush a cell of its own, ten to a row: brush 14 goes to column 5, row 3. Starting
  // at row 2 keeps clear of the start mark at (1,1), which painting an item would not replace.
  auto cellOf = [](int32_t brush) { return std::pair<int32_t, int32_t>{1 + brush % 10, 2 + brush / 10}; };
  for (int32_t brush = 0; brush < BrushCount; ++brush) {
    SetCursor(model_, cellOf(brush).first, cellOf(brush).second);
    model_.Brush = brush;
    PaintBrush(model_);
  }
  EXPECT_EQ(LevelProblems(model_), "");
  UseLevelPack(model_.Levels, "");
  // Levels is global, so it is emptied first; otherwise cells left by an earlier test could pass
  // for painted ones. Once the level is loaded the pack is taken out of use again, and the checks
  // below read the loaded cells.
  Levels = LevelsUnit{};
  LoadLevel();
  UseLevelPack({}, "");
  for (int32_t brush = 0; brush < BrushCount; ++brush) {
    const auto [name, kind] = plays[brush];
    SCOPED_TRACE(name);
    EXPECT_STREQ(BrushLetter(brush).Name, name);
    const auto [col, row] = cellOf(brush);
    EXPECT_EQ(brush < FloorBrushes ? Levels.Floor(col, row) : Levels.Items(col, row), kind);
  }
}

TEST_F(EditorModelTest, TheStartCellIsAlwaysExactlyOne) {
  SetCursor(model_, 5, 5);
  PlaceStart(model_);
  EXPECT_EQ(ItemAt(model_, 5, 5), 'b');
  EXPECT_EQ(ItemAt(model_, 1, 1), ' ');
  // An item painted or a cell cleared keeps the start mark.
  model_.Brush = 1;
  PaintBrush(model_);
  model_.Brush = 12 + 1;
  PaintBrush(model_);
  ClearCell(model_);
  EXPECT_EQ(ItemAt(model_, 5, 5), 'b');
  EXPECT_EQ(FloorAt(model_, 5, 5), ' ');
  // Three steps exist: the start, the floor and the clearing. The heart was refused by the start
  // mark and so left none. The last undo moves the mark back to (1,1) and clears it from (5,5) in
  // one go.
  ASSERT_TRUE(Undo(model_));
  EXPECT_EQ(FloorAt(model_, 5, 5), 'R');
  ASSERT_TRUE(Undo(model_));
  ASSERT_TRUE(Undo(model_));
  EXPECT_FALSE(Undo(model_));
  EXPECT_EQ(ItemAt(model_, 1, 1), 'b');
  EXPECT_EQ(ItemAt(model_, 5, 5), ' ');
}

TEST_F(EditorModelTest, NameStyleTimeAndLevelOrderAreEditable) {
  EXPECT_TRUE(RenameLevel(model_, "Ring Road"));
  // A name stands between quotation marks in the pack file, so it cannot contain one.
  EXPECT_FALSE(RenameLevel(model_, "Say \"no\""));
  EXPECT_FALSE(RenameLevel(model_, std::string(41, 'x')));
  StepFloorStyle(model_);
  StepTimeLimit(model_, -29);
  StepTimeLimit(model_, -5);  // not below 1 second
  // Params holds the floor style and then the time limit in two digits: 30 - 29 = 1 is written as
  // 01. Steps past either end stop at 1 or 99.
  EXPECT_EQ(model_.Levels[0].Params, "1 01");
  StepTimeLimit(model_, 200);
  EXPECT_EQ(model_.Levels[0].Params, "1 99");
  AddLevel(model_);
  ASSERT_EQ(model_.Levels.size(), 2u);
  EXPECT_EQ(model_.Current, 1);
  // The added level is current and moves to the front, which pushes Ring Road to second place. It
  // is still the current one when RemoveLevel takes it out.
  EXPECT_TRUE(MoveLevel(model_, -1));
  EXPECT_EQ(model_.Levels[1].Name, "Ring Road");
  EXPECT_FALSE(MoveLevel(model_, -1));
  EXPECT_TRUE(RemoveLevel(model_));
  EXPECT_FALSE(RemoveLevel(model_));
  EXPECT_EQ(model_.Levels[0].Name, "Ring Road");
  // The refused removal left no undo step, so this undo brings back the level that was removed.
  ASSERT_TRUE(Undo(model_));
  EXPECT_EQ(model_.Levels.size(), 2u);
}

TEST_F(EditorModelTest, SavedPacksLoadBackAndAPackThatDoesNotLoadIsNotOpened) {
  SetCursor(model_, 3, 1);
  model_.Brush = 11;
  PaintBrush(model_);
  RenameLevel(model_, "Saved");
  AddLevel(model_);
  ASSERT_TRUE(SavePack(model_));
  EXPECT_FALSE(model_.Dirty);
  std::vector<LevelText> back;
  std::string report;
  ASSERT_TRUE(LoadLevelPackForPlay(folder_.At("mine.pack"), back, report)) << report;
  EXPECT_EQ(back, model_.Levels);
  EditorModel again;
  ASSERT_TRUE(OpenPack(again, folder_.At("mine.pack")));
  EXPECT_EQ(again.Levels, model_.Levels);

  // The unnamed stream closes at the end of this statement, so the text is on disk before OpenPack
  // reads it.
  std::ofstream(folder_.At("broken.pack")) << "\"only a name\"\n";
  EditorModel broken;
  EXPECT_FALSE(OpenPack(broken, folder_.At("broken.pack")));
  EXPECT_NE(broken.Status.find("broken.pack:1: level 1 is incomplete"), std::string::npos) << broken.Status;
}

}  // namespace
}  // namespace glimdra::editor
