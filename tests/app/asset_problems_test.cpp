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
    // At most one of these two is set in a case; with both null the copy stays whole and no line
    // may be reported.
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
      {"one.sf", nullptr, {"cannot read 'DATA/one.sf': No such file or directory; the game is silent"}},
  };
  // Made absolute before the loop, so the source is still found if the current directory changes;
  // the copy goes to a relative "DATA".
  const fs::path data = fs::absolute(fs::path(testing::BuildDir()) / "DATA");
  for (const Case& c : cases) {
    testing::ResetAllModules();
    testing::TempFolder folder;
    fs::copy(data, "DATA");
    if (c.removed) {
      ASSERT_TRUE(fs::remove(fs::path("DATA") / c.removed)) << c.removed;
    }
    // Truncating leaves just nine bytes, so the file opens but holds no picture, which gives
    // another message than a missing file.
    if (c.damaged)
      std::ofstream(fs::path("DATA") / c.damaged, std::ios::binary | std::ios::trunc) << "not a BMP";
    std::vector<std::string> lines;
    // The listener holds a reference to this round's `lines`, so it has to be taken out before the
    // vector goes out of scope.
    SetProblemListener([&lines](const std::string& problem) { lines.push_back(problem); });
    // A failed bank load is only remembered here, for SoundBankProblem to return; nothing is
    // reported yet.
    InitSoundUnit();
    LoadGameGraphics();
    ReportAssetProblems();
    SetProblemListener(nullptr);
    EXPECT_EQ(lines, c.lines) << (c.removed ? c.removed : c.damaged ? c.damaged : "nothing");
    // Everything else is there as before.
    EXPECT_TRUE(GGraph.cbw.Loaded);
    ReleaseGameAssets();
  }
  testing::ResetAllModules();
}

}  // namespace
}  // namespace glimdra
