// The artwork generator and the game's table of assets name the same files:
// a sheet the generator draws under another name, or one the game loads
// that is never drawn, would leave the game without it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "artwork.h"
#include "gfx/game_graphics.h"

namespace glimdra::art {
namespace {

TEST(AssetTable, TheGeneratorDrawsEveryFileTheGameLoadsInItsForm) {
  SheetList drawn;
  DrawScreenSheets(drawn);
  DrawSpriteSheets(drawn);
  DrawFonts(drawn);
  std::map<std::string, bool> codedByName;
  for (const SheetArt& sheet : drawn) EXPECT_TRUE(codedByName.emplace(sheet.FileName, sheet.Coded).second);

  std::map<std::string, bool> loaded;
  for (const GameAsset& asset : GameAssets()) {
    const std::string name = asset.FileName;
    ASSERT_EQ(name.rfind("DATA\\", 0), 0u) << name;
    loaded[name.substr(5)] = asset.Kind != AssetKind::PlainSheet;
    // A font is its glyphs alone; a sheet is no font.
    EXPECT_EQ(asset.Font != nullptr, asset.Kind == AssetKind::Font) << name;
    EXPECT_EQ(asset.Sheet != nullptr, asset.Kind != AssetKind::Font) << name;
  }
  EXPECT_EQ(loaded.size(), GameAssetCount);
  EXPECT_EQ(loaded, codedByName);
}

}  // namespace
}  // namespace glimdra::art
