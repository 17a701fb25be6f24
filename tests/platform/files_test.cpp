// Files and folders: what exists, folders made with their parents, whole
// files read, an open file emptied; and each failure naming the file and the
// system's reason.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, ExistenceTellsFilesFromFolders) {
  testing::TempFolder temp;
  temp.WriteFile("a/file", {'x'});
  const struct {
    const char* path;
    bool exists, folder;
  } cases[] = {{"a", true, true}, {"a/file", true, false}, {"a/none", false, false}, {"", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(PathExists(c.path), c.exists) << c.path;
    EXPECT_EQ(IsFolder(c.path), c.folder) << c.path;
  }
}

TEST(FilesTest, FoldersAreMadeWithTheirParentsOrTheReasonIsGiven) {
  testing::TempFolder temp;
  temp.WriteFile("blocker", {'x'});
  std::string error;
  const std::string deep = temp.Path() + "/one/two/three";
  EXPECT_FALSE(MakeFolder(deep, 0755, error));  // its parent is missing
  EXPECT_EQ(error, "cannot make the folder '" + deep + "': No such file or directory");
  ASSERT_TRUE(MakeFolders(deep, 0755, error)) << error;
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(MakeFolders(deep, 0755, error)) << error;  // already there
  EXPECT_TRUE(MakeFolder(deep, 0755, error)) << error;
  // A file in the way of the folder or of one of its parents.
  for (const std::string& path : {temp.Path() + "/blocker", temp.Path() + "/blocker/below"}) {
    error.clear();
    EXPECT_FALSE(MakeFolders(path, 0755, error)) << path;
    EXPECT_EQ(error, "cannot make the folder '" + temp.Path() + "/blocker': File exists");
  }
  EXPECT_EQ(fs::file_size(temp.Path() + "/blocker"), 1u);
}

TEST(FilesTest, WholeFilesAreReadByteForByteOrTheReasonIsGiven) {
  testing::TempFolder temp;
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 200000; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));  // beyond one buffer
  bytes[5] = 0;
  bytes[6] = '\r';
  temp.WriteFile("data.bin", bytes);
  temp.WriteFile("empty", {});
  fs::create_directory("folder");

  const FileRead whole = ReadWholeFile("data.bin");
  EXPECT_TRUE(whole.Ok);
  EXPECT_EQ(whole.Error, "");
  EXPECT_EQ(whole.Bytes, std::string(bytes.begin(), bytes.end()));
  const FileRead empty = ReadWholeFile("empty");
  EXPECT_TRUE(empty.Ok);
  EXPECT_EQ(empty.Bytes, "");

  const struct {
    const char* path;
    bool missing;
    const char* error;
  } failures[] = {
      {"none.txt", true, "cannot read 'none.txt': No such file or directory"},
#ifndef _WIN32  // Windows refuses these as "Permission denied"
      {"folder", false, "cannot read 'folder': Is a directory"},
      {"data.bin/inside", true, "cannot read 'data.bin/inside': Not a directory"},
#endif
  };
  for (const auto& f : failures) {
    const FileRead read = ReadWholeFile(f.path);
    EXPECT_FALSE(read.Ok) << f.path;
    EXPECT_EQ(read.Missing, f.missing) << f.path;
    EXPECT_EQ(read.Error, f.error);
    EXPECT_EQ(read.Bytes, "") << f.path;
  }
}

TEST(FilesTest, AnOpenFileIsEmptiedOrTheReasonIsGiven) {
  testing::TempFolder temp;
  temp.WriteFile("run.txt", {'o', 'l', 'd'});
  std::string error;
  std::FILE* writable = std::fopen("run.txt", "a");
  ASSERT_NE(writable, nullptr);
  EXPECT_TRUE(EmptyFile(writable, "run.txt", error)) << error;
  std::fputs("new", writable);
  std::fclose(writable);
  EXPECT_EQ(ReadWholeFile("run.txt").Bytes, "new");

  // Opened only for reading, the file cannot be cut and keeps its bytes.
  std::FILE* readOnly = std::fopen("run.txt", "r");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(EmptyFile(readOnly, "run.txt", error));
  std::fclose(readOnly);
  EXPECT_EQ(error.rfind("cannot empty 'run.txt': ", 0), 0u) << error;
  EXPECT_GT(error.size(), std::string("cannot empty 'run.txt': ").size());
  EXPECT_EQ(ReadWholeFile("run.txt").Bytes, "new");
}

TEST(FilesTest, OnlyPlainNamesNameAFileInTheGamesFolder) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"levels.pack", true},
      {"my run (2).run", true},
      {"..pack", true},  // dots inside a name lead nowhere
      {std::string(200, 'a'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"../one.cfg", false},
      {"packs/one.pack", false},
      {"/kept/DATA/one.cfg", false},
      {"..\\one.cfg", false},
      {"one.pack\n", false},
      {std::string("one\0.pack", 9), false},
      {std::string(201, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "'" << c.name << "'";
}

}  // namespace
}  // namespace glimdra
