// Artwork or sounds missing from a copied DATA folder are named at start.
#include "app/asset_problems.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/problem_report.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

namespace fs = std::filesystem;

TEST(AssetProblemsTest, EachFileThatCannotBeReadIsNamedInOneLine) {
  struct Case {
    const char* removed;  // from the copied DATA folder
    const char* damaged;  // written over with a few bytes
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {nullptr, nullptr, {}},
      {"Heart.cnz", nullptr, {"cannot read the artwork 'DATA/Heart.cnz': no such file; it is not drawn"}},
      {"FNT6SWB.cnz", nullptr, {"cannot read the artwork 'DATA/FNT6SWB.cnz': no such file; it is not drawn"}},
      {"sh.cnz", nullptr, {"cannot read the artwork 'DATA/sh.cnz': no such file; it is not drawn"}},
      {nullptr,
       "Field9.bg",
       {"cannot read the artwork 'DATA/Field9.bg': not a picture sheet the game can read; it is not drawn"}},
      // The bank's reader names the file in full: FOLDER stands for the game's folder.
      {"one.sf",
       nullptr,
       {"cannot read 'FOLDER/DATA/one.sf': No such file or directory; the game is silent"}},
  };
  const fs::path data = fs::absolute(fs::path(testing::BuildDir()) / "DATA");
  for (const Case& c : cases) {
    testing::ResetAllModules();
    testing::TempFolder folder;
    const fs::path copy = folder.At("DATA");
    fs::copy(data, copy);
    if (c.removed) {
      ASSERT_TRUE(fs::remove(copy / c.removed)) << c.removed;
    }
    if (c.damaged) std::ofstream(copy / c.damaged, std::ios::binary | std::ios::trunc) << "not a BMP";
    std::vector<std::string> lines;
    SetProblemListener([&lines](const std::string& problem) { lines.push_back(problem); });
    InitSoundUnit(folder.Folders());
    LoadGameGraphics(folder.Folders());
    ReportAssetProblems();
    SetProblemListener(nullptr);
    std::vector<std::string> expected = c.lines;
    for (std::string& line : expected)
      if (const size_t at = line.find("FOLDER"); at != std::string::npos) line.replace(at, 6, folder.Path());
    EXPECT_EQ(lines, expected) << (c.removed ? c.removed : c.damaged ? c.damaged : "nothing");
    // Everything else is there as before.
    EXPECT_TRUE(GGraph.cbw.Loaded);
    ReleaseGameAssets();
  }
  testing::ResetAllModules();
}

}  // namespace
}  // namespace glimdra
