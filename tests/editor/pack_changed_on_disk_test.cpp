// Two editors on one pack: the second editor is a process of its own, and
// the first one's save never silently discards what the second saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/key_array.h"
#include "editor/editor_commands.h"
#include "platform/files.h"
#include "platform/run_program.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) { return ReadWholeFile(path).Bytes; }

class PackChangedOnDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder_.At("islands.pack"), std::ios::binary)
        << Contents(std::string(GLIMDRA_SOURCE_DIR) + "/docs/example-pack/two-islands.pack");
    ASSERT_TRUE(OpenPack(session_.Model, folder_.At("islands.pack"))) << session_.Model.Status;
  }
  // The second editor names the first level `name` and saves the pack.
  void SecondEditorSaves(const std::string& name) {
    const ProgramRun run = RunProgram(helper_, {folder_.At("islands.pack"), name});
    ASSERT_TRUE(run.Exited) << run.Error;
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    theirs_ = Contents(folder_.At("islands.pack"));
    ASSERT_NE(theirs_.find('"' + name + '"'), std::string::npos);
  }
  // This editor's change, then Ctrl+S, which asks.
  void ChangeAndSave(const std::string& name) {
    ASSERT_TRUE(RenameLevel(session_.Model, name));
    HandleEditorKey(session_, 'S', true, false);
    ASSERT_EQ(session_.Mode, EditorMode::AskingChangedOnDisk) << session_.Model.Status;
    EXPECT_NE(session_.Model.Status.find("changed on disk"), std::string::npos);
    EXPECT_EQ(Contents(folder_.At("islands.pack")), theirs_);  // nothing written yet
  }

  const std::string helper_ = (fs::current_path() / ProgramFileName("edit_pack")).string();
  testing::TempFolder folder_;
  EditorSession session_;
  std::string theirs_;
};

TEST_F(PackChangedOnDiskTest, OverwritingIsThePlayersChoice) {
  SecondEditorSaves("Theirs");
  ChangeAndSave("Mine");
  // Escape saves nothing and says so; the next save asks again.
  HandleEditorKey(session_, vk::Escape, false, false);
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_EQ(Contents(folder_.At("islands.pack")), theirs_);
  HandleEditorKey(session_, 'S', true, false);
  ASSERT_EQ(session_.Mode, EditorMode::AskingChangedOnDisk);
  HandleEditorKey(session_, 'O', false, false);
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_NE(Contents(folder_.At("islands.pack")).find("\"Mine\""), std::string::npos);
  EXPECT_FALSE(session_.Model.Dirty);
  // Saved by this editor, the file is its own again: the next save asks
  // nothing.
  ASSERT_TRUE(RenameLevel(session_.Model, "Mine again"));
  EXPECT_TRUE(SavePack(session_.Model)) << session_.Model.Status;
  EXPECT_NE(Contents(folder_.At("islands.pack")).find("\"Mine again\""), std::string::npos);
}

TEST_F(PackChangedOnDiskTest, KeepingTheirsReloadsAndLeavesThisEditorsPackOneUndoAway) {
  SecondEditorSaves("Theirs");
  ChangeAndSave("Mine");
  HandleEditorKey(session_, 'K', false, false);
  EXPECT_EQ(session_.Mode, EditorMode::Editing);
  EXPECT_EQ(CurrentLevel(session_.Model).Name, "Theirs");
  EXPECT_FALSE(session_.Model.Dirty);
  EXPECT_EQ(Contents(folder_.At("islands.pack")), theirs_);
  ASSERT_TRUE(Undo(session_.Model));
  EXPECT_EQ(CurrentLevel(session_.Model).Name, "Mine");
}

TEST_F(PackChangedOnDiskTest, SavingAsAnotherNameKeepsBothAndLeavesWhenLeavingAskedForTheSave) {
  SecondEditorSaves("Theirs");
  ASSERT_TRUE(RenameLevel(session_.Model, "Mine"));
  // Leaving with unsaved changes: S saves, and finds the file changed.
  EXPECT_EQ(HandleEditorKey(session_, vk::Escape, false, false), EditorRequest::None);
  ASSERT_EQ(session_.Mode, EditorMode::AskingToLeave);
  EXPECT_EQ(HandleEditorKey(session_, 'S', false, false), EditorRequest::None);
  ASSERT_EQ(session_.Mode, EditorMode::AskingChangedOnDisk);
  HandleEditorKey(session_, 'A', false, false);
  ASSERT_EQ(session_.Mode, EditorMode::NamingFile);
  EXPECT_EQ(session_.NameDraft, "islands-2.pack");  // a free name to start from
  // A name that is taken, or has a folder in it, is refused.
  session_.NameDraft.clear();
  HandleEditorText(session_, "islands.pack");
  EXPECT_EQ(HandleEditorKey(session_, vk::Return, false, false), EditorRequest::None);
  EXPECT_NE(session_.Model.Status.find("already exists"), std::string::npos);
  session_.NameDraft = "../mine.pack";
  EXPECT_EQ(HandleEditorKey(session_, vk::Return, false, false), EditorRequest::None);
  EXPECT_EQ(session_.Mode, EditorMode::NamingFile);
  session_.NameDraft = "mine.pack";
  EXPECT_EQ(HandleEditorKey(session_, vk::Return, false, false), EditorRequest::Leave);
  EXPECT_EQ(Contents(folder_.At("islands.pack")), theirs_);
  EXPECT_NE(Contents(folder_.At("mine.pack")).find("\"Mine\""), std::string::npos);
  EXPECT_EQ(session_.Model.Path, folder_.At("mine.pack"));  // edited as from now on
  EXPECT_FALSE(fs::exists(folder_.At("../mine.pack")));
}

// The file removed, or made where a new pack was being edited: both are
// changes on disk.
TEST_F(PackChangedOnDiskTest, AFileRemovedOrMadeBehindTheEditorsBackIsAChangeToo) {
  fs::remove(folder_.At("islands.pack"));
  ASSERT_TRUE(RenameLevel(session_.Model, "Mine"));
  EXPECT_FALSE(SavePack(session_.Model));
  EXPECT_TRUE(session_.Model.ChangedOnDisk);
  EXPECT_FALSE(fs::exists(folder_.At("islands.pack")));

  EditorModel fresh;
  ASSERT_TRUE(OpenPack(fresh, folder_.At("fresh.pack"))) << fresh.Status;
  std::ofstream(folder_.At("fresh.pack"), std::ios::binary) << "# someone else's\n";
  EXPECT_FALSE(SavePack(fresh));
  EXPECT_TRUE(fresh.ChangedOnDisk);
  EXPECT_EQ(Contents(folder_.At("fresh.pack")), "# someone else's\n");
}

}  // namespace
}  // namespace glimdra::editor
