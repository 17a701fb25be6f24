// Files and folders: what exists, folders made with their parents, whole
// files read, an open file emptied; and each failure naming the file and the
// system's reason.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "platform/posix_calls.h"
#ifndef _WIN32
#include <fcntl.h>
#endif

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
    const std::string path = *c.path ? temp.At(c.path) : "";
    EXPECT_EQ(PathExists(path), c.exists) << c.path;
    EXPECT_EQ(IsFolder(path), c.folder) << c.path;
  }
}

// MakeFolder makes one level and MakeFolders the missing parents too. Both count a folder that
// already exists as success, so callers need not check first.
TEST(FilesTest, FoldersAreMadeWithTheirParentsOrTheReasonIsGiven) {
  testing::TempFolder temp;
  temp.WriteFile("blocker", {'x'});
  std::string error;
  const std::string deep = temp.Path() + "/one/two/three";
  EXPECT_FALSE(MakeFolder(deep, 0755, error));  // its parent is missing
  // The message names the whole path asked for, although what is missing is its parent one/two.
  EXPECT_EQ(error, "cannot make the folder '" + deep + "': No such file or directory");
  ASSERT_TRUE(MakeFolders(deep, 0755, error)) << error;
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(MakeFolders(deep, 0755, error)) << error;  // already there
  EXPECT_TRUE(MakeFolder(deep, 0755, error)) << error;
  // A file in the way of the folder or of one of its parents.
  for (const std::string& path : {temp.Path() + "/blocker", temp.Path() + "/blocker/below"}) {
    // Clearing the text makes sure the message compared below comes from this call and not from
    // the pass before.
    error.clear();
    EXPECT_FALSE(MakeFolders(path, 0755, error)) << path;
    // Both paths expect the same text: for blocker/below the folder named is the parent that could
    // not be made, not the end of the path.
    EXPECT_EQ(error, "cannot make the folder '" + temp.Path() + "/blocker': File exists");
  }
  // The one byte written above is still there, so a refused folder does not replace or empty the
  // file in its way.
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
  fs::create_directory(temp.At("folder"));

  const FileRead whole = ReadWholeFile(temp.At("data.bin"));
  EXPECT_TRUE(whole.Ok);
  EXPECT_EQ(whole.Error, "");
  EXPECT_EQ(whole.Bytes, std::string(bytes.begin(), bytes.end()));
  const FileRead empty = ReadWholeFile(temp.At("empty"));
  EXPECT_TRUE(empty.Ok);
  EXPECT_EQ(empty.Bytes, "");

  const struct {
    const char* path;
    bool missing;
    const char* reason;
  } failures[] = {
      {"none.txt", true, "No such file or directory"},
#ifndef _WIN32  // Windows refuses these as "Permission denied"
      {"folder", false, "Is a directory"},
      {"data.bin/inside", true, "Not a directory"},
#endif
  };
  for (const auto& f : failures) {
    const FileRead read = ReadWholeFile(temp.At(f.path));
    EXPECT_FALSE(read.Ok) << f.path;
    EXPECT_EQ(read.Missing, f.missing) << f.path;
    EXPECT_EQ(read.Error, "cannot read '" + temp.At(f.path) + "': " + f.reason);
    EXPECT_EQ(read.Bytes, "") << f.path;
  }
}

// The reader's limit: a file of exactly the limit is read, one byte more is
// refused as too large with its first bytes kept, whatever the file's size
// says (the files of /proc say none).
TEST(FilesTest, ALimitRefusesLargerFiles) {
  testing::TempFolder temp;
  temp.WriteFile("ten", std::vector<uint8_t>(10, 'x'));
  const struct {
    const char* path;
    size_t limit;
    bool ok;
    size_t bytes;
  } cases[] = {
      {"ten", 10, true, 10},
      {"ten", 9, false, 9},
      {"ten", 0, false, 0},
      {"ten", 100, true, 10},
#ifdef __linux__
      {"/proc/self/status", 5, false, 5},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " within " + std::to_string(c.limit));
    const std::string path = c.path[0] == '/' ? std::string(c.path) : temp.At(c.path);
    const FileRead read = ReadWholeFile(path, c.limit);
    EXPECT_EQ(read.Ok, c.ok);
    EXPECT_EQ(read.TooLarge, !c.ok);
    EXPECT_EQ(read.Bytes.size(), c.bytes);
    const std::string refusal =
        "cannot read '" + path + "': larger than " + std::to_string(c.limit) + " bytes";
    EXPECT_EQ(read.Error, c.ok ? "" : refusal);
  }
}

#ifndef _WIN32
// Only regular files are read: a FIFO with no writer, a device or a read
// that fails is told at once, never waited on. The FIFO is read on a thread
// of its own, so that a reader that blocks fails the test instead of
// hanging it: opening the FIFO's other end lets a blocked reader go.
TEST(FilesTest, AFifoADeviceOrAFailedReadIsRefusedWithoutWaiting) {
  testing::TempFolder temp;
  const std::string path = temp.At("fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  std::future<FileRead> fifo = std::async(std::launch::async, [&path] { return ReadWholeFile(path); });
  if (fifo.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    ADD_FAILURE() << "the read of a FIFO is waiting for a writer";
    fifo.wait();
    close(writer);
  }
  const FileRead fromFifo = fifo.get();
  EXPECT_FALSE(fromFifo.Ok);
  EXPECT_FALSE(fromFifo.Missing);
  EXPECT_EQ(fromFifo.Error, "cannot read '" + path + "': not a regular file");
  const struct {
    const char* path;
    const char* error;
  } refused[] = {
      {"/dev/zero", "cannot read '/dev/zero': not a regular file"},
      {"/dev/null", "cannot read '/dev/null': not a regular file"},
#ifdef __linux__
      // Address 0 of the process is never mapped: its read fails with EIO.
      {"/proc/self/mem", "cannot read '/proc/self/mem': Input/output error"},
#endif
  };
  for (const auto& r : refused) {
    const FileRead read = ReadWholeFile(r.path, 1024);
    EXPECT_FALSE(read.Ok) << r.path;
    EXPECT_FALSE(read.Missing) << r.path;
    EXPECT_EQ(read.Error, r.error);
  }
}
TEST(FilesTest, AppendingOpensOnlyARegularFileAndNeverWaits) {
  testing::TempFolder temp;
  temp.WriteFile("run.txt", {'o', 'l', 'd'});
  std::string error;
  // A file that is there keeps its bytes; one that is not is made.
  for (const char* name : {"run.txt", "new.txt"}) {
    std::FILE* file = OpenForAppending(temp.At(name), error);
    ASSERT_NE(file, nullptr) << name << ": " << error;
    std::fputs("+", file);
    std::fclose(file);
  }
  EXPECT_EQ(ReadWholeFile(temp.At("run.txt")).Bytes, "old+");
  EXPECT_EQ(ReadWholeFile(temp.At("new.txt")).Bytes, "+");

  fs::create_directory(temp.At("folder"));
  const std::string fifo = temp.At("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // The FIFO's open would wait for a reader: it is asked on a thread, and a
  // reader is brought if it waits, so a failure ends instead of hanging.
  std::future<std::FILE*> opened = std::async(std::launch::async, [&fifo] {
    std::string why;
    return OpenForAppending(fifo, why);
  });
  if (opened.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ADD_FAILURE() << "opening a FIFO to append waits for a reader";
    opened.wait();
    close(reader);
  }
  std::FILE* fromFifo = opened.get();
  EXPECT_EQ(fromFifo, nullptr);
  if (fromFifo) std::fclose(fromFifo);

  const struct {
    std::string path;
    std::string error;
  } refused[] = {
      {fifo, "cannot write '" + fifo + "': not a regular file"},
      {temp.At("folder"), "cannot write '" + temp.At("folder") + "': Is a directory"},
      {temp.At("none/run.txt"), "cannot write '" + temp.At("none/run.txt") + "': No such file or directory"},
  };
  for (const auto& r : refused) {
    error.clear();
    EXPECT_EQ(OpenForAppending(r.path, error), nullptr) << r.path;
    EXPECT_EQ(error, r.error);
  }
  EXPECT_FALSE(PathExists(temp.At("none")));
}

#endif

TEST(FilesTest, AnOpenFileIsEmptiedOrTheReasonIsGiven) {
  testing::TempFolder temp;
  temp.WriteFile("run.txt", {'o', 'l', 'd'});
  std::string error;
  const std::string run = temp.At("run.txt");
  std::FILE* writable = std::fopen(run.c_str(), "a");
  ASSERT_NE(writable, nullptr);
  EXPECT_TRUE(EmptyFile(writable, "run.txt", error)) << error;
  std::fputs("new", writable);
  std::fclose(writable);
  EXPECT_EQ(ReadWholeFile(run).Bytes, "new");

  // Opened only for reading, the file cannot be cut and keeps its bytes.
  std::FILE* readOnly = std::fopen(run.c_str(), "r");
  ASSERT_NE(readOnly, nullptr);
  EXPECT_FALSE(EmptyFile(readOnly, "run.txt", error));
  std::fclose(readOnly);
  EXPECT_EQ(error.rfind("cannot empty 'run.txt': ", 0), 0u) << error;
  EXPECT_GT(error.size(), std::string("cannot empty 'run.txt': ").size());
  EXPECT_EQ(ReadWholeFile(run).Bytes, "new");
}

TEST(FilesTest, OnlyPlainNamesNameAFileInTheGamesFolder) {
  const struct {
    // A std::string can hold a zero byte: the case built with length 9 keeps all of one, zero and
    // .pack, where a char pointer would end at the plain name one.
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
