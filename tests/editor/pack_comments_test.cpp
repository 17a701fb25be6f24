// The editor keeps what the author wrote around the levels: a pack opened and
// saved again is the file it was, and the comments of a level go where the
// level goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_model.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PackCommentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = Contents(std::string(GLIMDRA_SOURCE_DIR) + "/docs/example-pack/two-islands.pack");
    ASSERT_FALSE(original_.empty());
    std::ofstream(folder_.At("islands.pack"), std::ios::binary) << original_;
    ASSERT_TRUE(OpenPack(model_, folder_.At("islands.pack"))) << model_.Status;
  }
  testing::TempFolder folder_;
  std::string original_;
  EditorModel model_;
};

TEST_F(PackCommentsTest, APackSavedUnchangedIsTheSameBytesAndKeepsItsMode) {
  fs::permissions(folder_.At("islands.pack"), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(SavePack(model_)) << model_.Status;
  EXPECT_EQ(Contents(folder_.At("islands.pack")), original_);
#ifndef _WIN32  // a file there has no modes to keep
  EXPECT_EQ(fs::status(folder_.At("islands.pack")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
#endif
}

// As a Windows editor saves it: CR LF line ends, a byte order mark.
TEST_F(PackCommentsTest, APackWithCrLfLineEndsAndAByteOrderMarkIsSavedAsItWas) {
  std::string windows = "\xEF\xBB\xBF";
  for (const char ch : original_) windows += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  std::ofstream(folder_.At("windows.pack"), std::ios::binary) << windows;
  EditorModel model;
  ASSERT_TRUE(OpenPack(model, folder_.At("windows.pack"))) << model.Status;
  AddLevel(model);
  ASSERT_TRUE(Undo(model));
  ASSERT_TRUE(SavePack(model)) << model.Status;
  EXPECT_EQ(Contents(folder_.At("windows.pack")), windows);
  // A level added there gets the file's line ends too.
  AddLevel(model);
  ASSERT_TRUE(SavePack(model)) << model.Status;
  const std::string added = Contents(folder_.At("windows.pack"));
  EXPECT_NE(added.find("\r\n# Level 2\r\n\"New level\"\r\n\"0 30\"\r\n"), std::string::npos);
  size_t bareLineEnds = 0;
  for (size_t i = 0; i < added.size(); ++i)
    bareLineEnds += added[i] == '\n' && (i == 0 || added[i - 1] != '\r');
  EXPECT_EQ(bareLineEnds, 0u);
}

TEST_F(PackCommentsTest, ALevelsCommentsMoveWithItAndTheHeaderStaysOnTop) {
  ASSERT_GE(model_.Levels.size(), 2u);
  const std::string first = model_.Levels[0].Name, second = model_.Levels[1].Name;
  ASSERT_TRUE(MoveLevel(model_, 1));
  AddLevel(model_);  // a level of our own, after the moved one
  ASSERT_TRUE(SavePack(model_)) << model_.Status;
  const std::string text = Contents(folder_.At("islands.pack"));
  const auto at = [&text](const std::string& what) {
    const size_t pos = text.find(what);
    EXPECT_NE(pos, std::string::npos) << what;
    return pos;
  };
  EXPECT_EQ(text.rfind("# Glimdra II level pack: \"Two Islands\"", 0), 0u) << text;
  EXPECT_LT(at("E exit), then item"), at("# Level 2: a lift"));
  EXPECT_LT(at("# Level 2: a lift"), at('"' + second + '"'));
  EXPECT_LT(at('"' + second + '"'), at("# Level 1: a jump pad"));
  EXPECT_LT(at("# Level 1: a jump pad"), at('"' + first + '"'));
  EXPECT_LT(at('"' + first + '"'), at("\n# Level 3\n\"New level\""));
  // Removing a level takes its comments along, and the pack still reads.
  model_.Current = 0;
  ASSERT_TRUE(RemoveLevel(model_));
  ASSERT_TRUE(SavePack(model_)) << model_.Status;
  const std::string shorter = Contents(folder_.At("islands.pack"));
  EXPECT_EQ(shorter.find("# Level 2: a lift"), std::string::npos);
  EXPECT_NE(shorter.find("# Level 1: a jump pad"), std::string::npos);
  EditorModel again;
  ASSERT_TRUE(OpenPack(again, folder_.At("islands.pack"))) << again.Status;
  EXPECT_EQ(again.Levels, model_.Levels);
}

TEST_F(PackCommentsTest, ANewPackGetsTheHeaderThatExplainsTheLetters) {
  EditorModel fresh;
  ASSERT_TRUE(OpenPack(fresh, folder_.At("fresh.pack"))) << fresh.Status;
  ASSERT_TRUE(SavePack(fresh));
  EXPECT_EQ(Contents(folder_.At("fresh.pack"))
                .rfind("# Glimdra II level pack, 1 level.\n# Each level: its name", 0),
            0u);
  EXPECT_NE(Contents(folder_.At("fresh.pack")).find("\n# Level 1\n\"New level\"\n"), std::string::npos);
}

// Only a path with nothing there starts a new pack; anything else that cannot
// be read is refused with the file and the reason, and nothing is written.
TEST(OpenPackTest, APathThatCannotBeOpenedIsRefusedWithItsReason) {
  testing::TempFolder folder;
  fs::create_directory(folder.At("folder.pack"));
  // PATH stands for the path the pack was opened by.
  struct Case {
    const char* path;
    bool opens;
    const char* status;
  };
  std::vector<Case> cases = {
      {"folder.pack", false, "PATH: is a folder"},
      {"missing.pack", true, "New pack PATH"},
  };
#ifndef _WIN32  // no symbolic links to make there
  fs::create_symlink("loop.pack", folder.At("loop.pack"));
  fs::create_symlink("made-later.pack", folder.At("dangling.pack"));
  cases.push_back({"loop.pack", false, "PATH: cannot be read (Too many levels of symbolic links)"});
  cases.push_back({"dangling.pack", true, "New pack PATH"});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string path = folder.At(c.path);
    std::string status = c.status;
    status.replace(status.find("PATH"), 4, path);
    EditorModel model;
    EXPECT_EQ(OpenPack(model, path), c.opens);
    EXPECT_EQ(model.Status.rfind(status, 0), 0u) << model.Status;
  }
  EXPECT_TRUE(fs::is_directory(folder.At("folder.pack")));
#ifndef _WIN32
  EXPECT_TRUE(fs::is_symlink(folder.At("loop.pack")));
#endif
}

}  // namespace
}  // namespace glimdra::editor
