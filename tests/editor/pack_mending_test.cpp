// A pack whose levels have errors opens to be mended: the reader's messages
// are there in full, the level keeps what was typed, and a save is checked
// again by the same reader.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/key_array.h"
#include "editor/editor_commands.h"
#include "editor/editor_messages_page.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

std::string Level(const std::string& name, const std::string& row1) {
  std::string text = "\"" + name + "\"\n\"1 40\"\n\"" + row1 + "\"\n";
  for (int i = 0; i < 9; ++i) text += "\"                    \"\n";
  return text;
}

class PackMendingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Level 2's first row (line 16) has a second start (an error) and a
    // floor letter the game does not know (a warning).
    std::ofstream("bad.pack") << "# head\n"
                              << Level("Good", "RbE                 ")
                              << Level("Bad", "RbRbQ               ");
    ASSERT_TRUE(OpenPack(session_.Model, "bad.pack"));
  }
  EditorRequest Key(int32_t key, bool ctrl = false) { return HandleEditorKey(session_, key, ctrl, false); }
  void Brush(char letter) {
    for (int32_t b = 0; b < BrushCount; ++b)
      if (BrushLetter(b).Letter == letter && b < FloorBrushes) session_.Model.Brush = b;
  }

  testing::TempFolder folder_;
  EditorSession session_;
};

const char ErrorLine[] =
    "bad.pack:16: level 2 row 1 column 2: a second start cell (the first is column 1 row 1)";
const char WarningLine[] = "bad.pack:16: warning: level 2 row 1 column 3: unknown floor letter 'Q' is a hole";

TEST_F(PackMendingTest, APackWithAnErrorAndAWarningOpensShowsBothAndReadsCleanOnceMended) {
  EditorModel& model = session_.Model;
  EXPECT_EQ(model.Messages, (std::vector<std::string>{ErrorLine, WarningLine}));
  EXPECT_EQ(model.Status, "Opened bad.pack, 1 error, 1 warning (M shows them)");
  ASSERT_EQ(model.Levels.size(), 2u);
  EXPECT_EQ(model.Levels[1].Rows[0], "RbRbQ               ");  // the unknown letter as written
  EXPECT_FALSE(model.Dirty);

  EXPECT_EQ(Key('M'), EditorRequest::None);
  EXPECT_EQ(session_.Mode, EditorMode::ShowingMessages);
  Key(33);  // PgUp on the first page stays there
  EXPECT_EQ(session_.MessagePage, 0);
  Key('B');  // any other key only closes the page
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_FALSE(model.Dirty);

  Key(vk::Right, true);
  EXPECT_NE(LevelProblems(model), "");
  Key(vk::Right);
  Key(vk::Right);
  Key('B');  // one start, on column 3
  Key('S', true);
  // The saved file as the reader sees it: only the warning is left.
  EXPECT_EQ(model.Messages, (std::vector<std::string>{WarningLine}));
  EXPECT_EQ(model.Status, "Saved bad.pack, 1 warning (M shows them)");

  Brush('R');
  Key(vk::Space);
  EXPECT_EQ(LevelProblems(model), "");
  Key('S', true);
  EXPECT_TRUE(model.Messages.empty());
  EXPECT_EQ(model.Status, "Saved bad.pack");
  Key('M');  // nothing to show
  EXPECT_EQ(session_.Mode, EditorMode::Editing);

  EditorModel again;
  ASSERT_TRUE(OpenPack(again, "bad.pack"));
  EXPECT_TRUE(again.Messages.empty());
  EXPECT_EQ(again.Status, "Opened bad.pack");
  EXPECT_EQ(again.Levels[1].Rows[0], "R R Rb              ");
}

// More friends than the nine the game has pictures of: an error the editor
// shows, and gone once a friend is painted over.
TEST_F(PackMendingTest, ATenthFriendIsAnErrorInTheEditorsMessagesUntilItGoes) {
  std::string crowd = Level("Crowd", "RpRpRpRpRpRpRpRpRpRp");
  crowd.replace(crowd.find("\"    "), 22, "\"Rb                  \"");
  std::ofstream("friends.pack") << crowd;
  EditorModel model;
  ASSERT_TRUE(OpenPack(model, "friends.pack"));
  EXPECT_EQ(model.Messages,
            (std::vector<std::string>{"friends.pack:3: level 1 row 1 column 10: friend number 10, "
                                      "but a level holds at most 9 (the game has nine to rescue)"}));
  EXPECT_NE(LevelProblems(model).find("friend number 10"), std::string::npos);
  SetCursor(model, 10, 1);
  ClearCell(model);
  EXPECT_EQ(LevelProblems(model), "");
  ASSERT_TRUE(SavePack(model)) << model.Status;
  EXPECT_TRUE(model.Messages.empty());
}

TEST_F(PackMendingTest, EveryMessageIsShownWholeOverPagesThePlayerTurns) {
  std::vector<std::string>& messages = session_.Model.Messages;
  messages.clear();
  for (int i = 0; i < 30; ++i)
    messages.push_back("/a/long/folder/name/that/goes/on/bad.pack:" + std::to_string(i) +
                       ": level 2 row 1 column 2: a second start cell (the first is column 1 row 1)");
  const std::vector<std::string> lines = MessagePageLines(messages);
  // Put together again without the indents, the lines are the messages.
  std::string shown, whole;
  for (const std::string& line : lines) shown += line.substr(line.rfind("  ", 0) == 0 ? 2 : 0);
  for (const std::string& message : messages) whole += message;
  EXPECT_EQ(shown, whole);
  // Every line fits; one that goes on below ends between words, or is one
  // word (the path) longer than a line.
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 41u) << lines[i];
    if (i + 1 < lines.size() && lines[i + 1].rfind("  ", 0) == 0) {
      const size_t text = lines[i].find_first_not_of(' ');
      EXPECT_TRUE(lines[i].back() == ' ' || lines[i].find(' ', text) == std::string::npos) << lines[i];
    }
  }
  const int32_t pages = MessagePageCount(messages);
  ASSERT_GT(pages, 2);

  Key('M');
  for (int i = 0; i < pages + 2; ++i) Key(34);  // PgDn past the last page
  EXPECT_EQ(session_.MessagePage, pages - 1);
  Key(vk::Up);
  EXPECT_EQ(session_.MessagePage, pages - 2);
  Key('M');  // reopened on the first page
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  Key('M');
  EXPECT_EQ(session_.MessagePage, 0);
  HandleEditorClick(session_, 100, 100);  // a click only closes the page
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_EQ(session_.Model.Levels[0].Rows[0], "RbE                 ");
}

}  // namespace
}  // namespace glimdra::editor
