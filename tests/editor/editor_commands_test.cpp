/*
 * Drives an editor session by keys, typed text and clicks, and checks the request handed back
 * together with the mode and level left behind. Clicks go through the layout's screen positions to
 * a brush or a cell. Ctrl and Shift are passed beside the key code, so T raises the time limit and
 * Shift+T lowers it. Tests that run several cases call SetUp again for a new session, but the
 * temporary folder stays the same for the whole test.
 */
#include "editor/editor_commands.h"

#include <gtest/gtest.h>

#include "base/key_array.h"
#include "editor/editor_layout.h"
#include "editor/editor_view.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

class EditorCommandsTest : public ::testing::Test {
 protected:
  // Opening a file that does not exist gives one empty level with a time limit of 30. A repeated
  // call starts from that same level only while the test has not saved keys.pack.
  void SetUp() override {
    session_ = EditorSession{};
    ASSERT_TRUE(OpenPack(session_.Model, folder_.At("keys.pack")));
  }
  EditorRequest Key(int32_t key, bool ctrl = false, bool shift = false) {
    return HandleEditorKey(session_, key, ctrl, shift);
  }
  testing::TempFolder folder_;
  EditorSession session_;
};

TEST_F(EditorCommandsTest, EveryCellCentreAsPlayDrawsItIsFoundUnderThePointer) {
  for (int32_t c = 1; c <= 10; ++c) {
    for (int32_t r = 1; r <= 10; ++r) {
      // The centre of the tile's top face, and a point near its corner.
      const int32_t x = 32 * (c + r) - 32, y = 16 * (r - c) + 218;
      // One step in column or row moves the centre 32 across and 16 up or down, so a tile reaches
      // 32 to each side and 16 up and down. The offset (-26,2) is still inside because 26/32 +
      // 2/16 = 0.94 is below 1; (3,-12) gives 0.84.
      for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-26, 2}, std::pair{3, -12}}) {
        int32_t col = 0, row = 0;
        ASSERT_TRUE(CellAt(x + dx, y + dy, col, row)) << c << "," << r;
        EXPECT_EQ(col, c);
        EXPECT_EQ(row, r);
      }
    }
  }
  int32_t col = 0, row = 0;
  // Solving the centre formula for this point gives row 14.9, well outside 1 to 10.
  EXPECT_FALSE(CellAt(600, 380, col, row));
  EXPECT_EQ(BrushAt(BrushSlot(11).X + 10, BrushSlot(11).Y + 20), 11);
  EXPECT_EQ(BrushAt(BrushSlot(14).X + 5, BrushSlot(14).Y + 10), 14);
  EXPECT_EQ(BrushAt(620, 300), -1);
}

TEST_F(EditorCommandsTest, KeysAndClicksEditAndLeavingWithUnsavedChangesAsksFirst) {
  HandleEditorClick(session_, BrushSlot(15).X + 5, BrushSlot(15).Y + 10);  // the clock
  EXPECT_EQ(session_.Model.Brush, 15);
  HandleEditorClick(session_, 32 * (2 + 3) - 32, 16 * (3 - 2) + 218);  // cell (2,3)
  EXPECT_EQ(ItemAt(session_.Model, 2, 3), 'c');
  EXPECT_EQ(Key(vk::Escape), EditorRequest::None);
  EXPECT_EQ(session_.Mode, EditorMode::AskingToLeave);
  EXPECT_EQ(Key(vk::Escape), EditorRequest::None);  // stays
  EXPECT_EQ(session_.Mode, EditorMode::Editing);

  EXPECT_EQ(Key('N'), EditorRequest::None);
  HandleEditorText(session_, "Cl\"ock");
  // The quotation mark is dropped, and the typed text replaces the old name instead of following
  // it.
  EXPECT_EQ(session_.NameDraft, "Clock");
  Key(vk::Back);
  Key(vk::Return);
  EXPECT_EQ(CurrentLevel(session_.Model).Name, "Cloc");
  // The whole rename is one undo step, however many letters were typed.
  Key('Z', true);
  EXPECT_EQ(CurrentLevel(session_.Model).Name, "New level");
  Key('T', false, true);
  EXPECT_EQ(CurrentLevel(session_.Model).Params, "0 29");
  EXPECT_EQ(Key(vk::KeyP), EditorRequest::TestPlay);
  EXPECT_EQ(Key('V'), EditorRequest::Check);

  Key(vk::Escape);
  EXPECT_EQ(Key('S'), EditorRequest::Leave);
  EXPECT_FALSE(session_.Model.Dirty);
  EditorModel saved;
  ASSERT_TRUE(OpenPack(saved, folder_.At("keys.pack")));
  EXPECT_EQ(saved.Levels, session_.Model.Levels);
  EXPECT_EQ(Key(vk::Escape), EditorRequest::Leave);  // nothing unsaved: at once
}

TEST_F(EditorCommandsTest, ClosingTheWindowAsksOnlyWhenSomethingIsUnsaved) {
  EXPECT_EQ(HandleEditorClose(session_), EditorRequest::Leave);
  // Y without Ctrl changes the level, which is what leaves something unsaved here.
  Key('Y');
  Key('N');  // closing while a name is typed still asks
  EXPECT_EQ(HandleEditorClose(session_), EditorRequest::None);
  EXPECT_EQ(session_.Mode, EditorMode::AskingToLeave);
  EXPECT_EQ(Key('Q'), EditorRequest::Leave);
  EXPECT_TRUE(session_.Model.Dirty) << "Q leaves without saving";
}

// Each step: T raises the time limit, n adds a level, z undoes, y redoes
// with Ctrl+Y and Z with Ctrl+Shift+Z.
TEST_F(EditorCommandsTest, RedoTakesBackWhatUndoTookAndANewChangeClearsIt) {
  struct Case {
    const char* steps;
    const char* params;  // of the level shown at the end
    size_t levels;
    bool dirty;
  };
  // In TTzTzy the limit goes 31, 32, 31, 32, 31, 32. nTzzyy ends on the second level, so redo also
  // brings back which level is shown. nzyz stays dirty although the last undo returns to the
  // opened contents.
  const Case cases[] = {
      {"TTzzy", "0 31", 1, true}, {"TTzzyZ", "0 32", 1, true}, {"Tzyy", "0 31", 1, true},
      {"TzTy", "0 31", 1, true},  {"Tzy", "0 31", 1, true},    {"y", "0 30", 1, false},
      {"nzyz", "0 30", 1, true},  {"nTzzyy", "0 31", 2, true}, {"TTzTzy", "0 32", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    SetUp();
    for (const char* s = c.steps; *s; ++s) {
      switch (*s) {
        case 'T': Key('T'); break;
        case 'n': Key('N', true); break;
        case 'z': Key('Z', true); break;
        case 'y': Key('Y', true); break;
        case 'Z': Key('Z', true, true); break;
      }
    }
    EXPECT_EQ(CurrentLevel(session_.Model).Params, c.params);
    EXPECT_EQ(session_.Model.Levels.size(), c.levels);
    EXPECT_EQ(session_.Model.Dirty, c.dirty);
  }
}

// The note under the picture and the saved mark never disagree: a change
// after a save takes the "Saved" message away with it.
TEST_F(EditorCommandsTest, AChangeAfterASaveLeavesNoSavedMessageBehind) {
  // The first round writes keys.pack, so later rounds open the saved limit and raise it further;
  // the checks therefore look only at Dirty and Status. The Ctrl+Z round needs the undo history to
  // outlive a save.
  for (const auto& change : {std::pair{'N', true}, std::pair{'T', false}, std::pair{'Z', true}}) {
    SetUp();
    Key('T');
    Key('S', true);
    ASSERT_FALSE(session_.Model.Dirty);
    EXPECT_EQ(session_.Model.Status.rfind("Saved", 0), 0u);
    Key(change.first, change.second);
    EXPECT_TRUE(session_.Model.Dirty);
    EXPECT_EQ(session_.Model.Status.find("Saved"), std::string::npos) << change.first;
  }
}

TEST_F(EditorCommandsTest, F1ShowsTheKeysAndTheNextKeyOrClickOnlyClosesThem) {
  // While editing, Escape would ask to leave, P would request a test play, and Z, sent with Ctrl
  // below, would take the limit from 31 back to 30.
  for (const int32_t closer : {int32_t{vk::Escape}, int32_t{vk::KeyP}, int32_t{vk::Space}, int32_t{'Z'}}) {
    SetUp();
    Key('T');
    EXPECT_EQ(Key(vk::F1), EditorRequest::None);
    EXPECT_EQ(session_.Mode, EditorMode::ShowingKeys);
    EXPECT_EQ(Key(closer, closer == 'Z'), EditorRequest::None);
    EXPECT_EQ(session_.Mode, EditorMode::Editing);
    EXPECT_EQ(CurrentLevel(session_.Model).Params, "0 31") << "the closing key changed the level";
  }
  Key(vk::F1);
  HandleEditorClick(session_, 32 * (2 + 3) - 32, 16 * (3 - 2) + 218);
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_EQ(ItemAt(session_.Model, 2, 3), ' ');
}

}  // namespace
}  // namespace glimdra::editor
