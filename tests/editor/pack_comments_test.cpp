// The editor keeps what the author wrote around the levels: a pack opened and
// saved again is the file it was, and the comments of a level go where the
// level goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor_model.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace glimdra::editor {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) { return ReadWholeFile(path).Bytes; }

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

// The number of bytes at which two texts of one size differ; SIZE_MAX when
// their sizes differ.
size_t BytesChanged(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return SIZE_MAX;
  size_t changed = 0;
  for (size_t i = 0; i < a.size(); ++i) changed += a[i] != b[i];
  return changed;
}

// Opens `path`, saves it unchanged (the same bytes), then paints one cell of
// every level's middle row and saves again: exactly those bytes change.
void ExpectOnlyTheChangedBytesChange(const std::string& path, const std::string& original) {
  EditorModel model;
  ASSERT_TRUE(OpenPack(model, path)) << model.Status;
  ASSERT_TRUE(SavePack(model)) << model.Status;
  ASSERT_EQ(Contents(path), original);
  for (size_t n = 0; n < model.Levels.size(); ++n) {
    model.Current = static_cast<int32_t>(n);
    SetCursor(model, 10, 5);
    // A floor the cell does not have yet: one byte changes.
    model.Brush = FloorAt(model, 10, 5) == BrushLetter(1).Letter ? 2 : 1;
    PaintBrush(model);
  }
  ASSERT_TRUE(SavePack(model)) << model.Status;
  EXPECT_EQ(BytesChanged(Contents(path), original), model.Levels.size());
  EditorModel again;
  ASSERT_TRUE(OpenPack(again, path)) << again.Status;
  EXPECT_EQ(again.Levels, model.Levels);
}

// Every pack the project ships or tests with.
TEST(PackRoundTripTest, EveryPackInTheTreeIsSavedByteForByteAndOnlyAPaintedCellChanges) {
  std::vector<fs::path> packs;
  const fs::path root(GLIMDRA_SOURCE_DIR);
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().filename().string();
    // Build folders hold copies; hidden ones are the tools'.
    if (it->is_directory() && (name.rfind("build", 0) == 0 || name[0] == '.')) it.disable_recursion_pending();
    if (it->is_regular_file() && it->path().extension() == ".pack") packs.push_back(it->path());
  }
  ASSERT_GE(packs.size(), 2u);  // docs/example-pack and the replays' pack at least
  testing::TempFolder folder;
  for (const fs::path& pack : packs) {
    SCOPED_TRACE(pack.string());
    const std::string original = Contents(pack.string());
    std::ofstream(folder.At("copy.pack"), std::ios::binary) << original;
    ExpectOnlyTheChangedBytesChange(folder.At("copy.pack"), original);
  }
}

// One level whose lines are given, and how each line ends.
std::string OddLevel(const std::string& name, const std::vector<std::string>& ends) {
  std::vector<std::string> lines = {"\"" + name + "\"", "\"1 40\"", "\"RbR1RhE             \""};
  for (int i = 0; i < 9; ++i) lines.push_back("\"                    \"");
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += lines[i] + ends[i % ends.size()];
  return text;
}

TEST(PackRoundTripTest, OddlyWrittenPacksKeepEveryByteTheEditorDidNotChange) {
  std::string commented = "\"Between\"\n\"1 40\"\n# the first row\n\n\"RbR1RhE             \"\n";
  for (int i = 0; i < 9; ++i)
    commented +=
        (i == 4 ? "   # a note among the rows\n\t\n   " : "") + std::string("\"                    \"\n");
  const std::string plain = OddLevel("Indented", {"\n"});
  std::string indented;
  for (size_t pos = 0; pos < plain.size();) {
    const size_t end = plain.find('\n', pos) + 1;
    indented += "  \t" + plain.substr(pos, end - pos - 1) + " \t\n";
    pos = end;
  }
  std::string noFinalEnd = OddLevel("One", {"\n"}) + OddLevel("Two", {"\n"});
  noFinalEnd.pop_back();
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"comments and blank lines between rows, indented", "# header\n\n" + commented + "# footer\n"},
      {"indentation and blanks after the quotes", indented},
      {"CR LF", "# made on Windows\r\n\r\n" + OddLevel("Crlf", {"\r\n"})},
      {"LF and CR LF mixed", OddLevel("Mixed", {"\n", "\r\n", "\r\n", "\n"}) + "# end\r\n"},
      {"CR only", "# an old Macintosh\r\r" + OddLevel("Cr", {"\r"}) + OddLevel("Cr two", {"\r"})},
      {"no final line end", noFinalEnd},
      {"a byte order mark before the first quote", "\xEF\xBB\xBF" + OddLevel("Marked", {"\n"})},
      {"a byte order mark before a comment", "\xEF\xBB\xBF# notes\n" + OddLevel("Marked", {"\r\n"})},
      {"blank lines at the end", OddLevel("Blank", {"\n"}) + "\n\n  \n"},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(folder.At("odd.pack"), std::ios::binary) << c.text;
    ExpectOnlyTheChangedBytesChange(folder.At("odd.pack"), c.text);
  }
}

// A level that was last in a file without a final line end still ends its
// line when it is moved before another.
TEST(PackRoundTripTest, ALevelMovedFromTheEndOfAFileWithoutAFinalLineEndKeepsItsLinesApart) {
  testing::TempFolder folder;
  std::string text = OddLevel("One", {"\r\n"}) + OddLevel("Two", {"\r\n"});
  text.resize(text.size() - 2);
  const std::string pack = folder.At("end.pack");
  std::ofstream(pack, std::ios::binary) << text;
  EditorModel model;
  ASSERT_TRUE(OpenPack(model, pack)) << model.Status;
  model.Current = 1;
  ASSERT_TRUE(MoveLevel(model, -1));
  ASSERT_TRUE(SavePack(model)) << model.Status;
  const std::string saved = Contents(pack);
  EXPECT_EQ(saved, OddLevel("Two", {"\r\n"}) + OddLevel("One", {"\r\n"}));
  EditorModel again;
  ASSERT_TRUE(OpenPack(again, pack)) << again.Status;
  EXPECT_EQ(again.Levels, model.Levels);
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
  // PATH stands for the path the pack was opened by, HERE for the folder.
  struct Case {
    const char* path;
    bool opens;
    const char* status;
  };
  std::vector<Case> cases = {
      {"folder.pack", false, "PATH: is a folder"},
      {"missing.pack", true, "New pack PATH"},
      // A new pack that could never be saved is refused before any work.
      {"missing/dir/x.pack", false,
       "PATH: cannot make a new pack in the folder 'HERE/missing/dir' (No such file or directory)"},
      {"folder.pack/x.pack/y.pack", false,
       "PATH: cannot make a new pack in the folder 'HERE/folder.pack/x.pack' ("},
  };
#ifndef _WIN32  // a folder there has no mode that refuses writing
  fs::create_directory(folder.At("read-only"));
  fs::permissions(folder.At("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
  // Whether the player may write there after all (the superuser may).
  const bool writable = static_cast<bool>(std::ofstream(folder.At("read-only/probe")));
  fs::remove(folder.At("read-only/probe"));
  cases.push_back({"read-only/x.pack", writable,
                   writable
                       ? "New pack PATH"
                       : "PATH: cannot make a new pack in the folder 'HERE/read-only' (Permission denied)"});
#endif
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
    for (const auto& [word, value] :
         {std::pair<std::string, std::string>{"PATH", path}, {"HERE", folder.Path()}})
      for (size_t at = status.find(word); at != std::string::npos; at = status.find(word, at + value.size()))
        status.replace(at, word.size(), value);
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
