// The pack path the editor is given becomes absolute by the system's own
// rule, so a path that already is one is kept as it is.
#include "app/edited_pack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace glimdra {
namespace {

TEST(EditorPathTest, AbsolutePathsStayAndRelativeOnesJoinTheCurrentFolder) {
  const std::filesystem::path here = std::filesystem::current_path();
#ifdef _WIN32
  EXPECT_EQ(AbsolutePath("C:\\My Levels\\a.pack"), "C:\\My Levels\\a.pack");
  EXPECT_EQ(AbsolutePath("Z:\\tmp\\b.pack"), "Z:\\tmp\\b.pack");
  EXPECT_EQ(AbsolutePath("\\\\server\\share\\c.pack"), "\\\\server\\share\\c.pack");
#else
  EXPECT_EQ(AbsolutePath("/srv/My Levels/a.pack"), "/srv/My Levels/a.pack");
#endif
  // Compared as paths: Windows may write the separators either way.
  EXPECT_EQ(std::filesystem::path(AbsolutePath("levels.pack")), here / "levels.pack");
  EXPECT_EQ(std::filesystem::path(AbsolutePath("My Levels/a.pack")), here / "My Levels/a.pack");
}

}  // namespace
}  // namespace glimdra
