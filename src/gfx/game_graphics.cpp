/*
 * Loads and frees the game's artwork by walking one table. Each row pairs a file name with a
 * pointer to the GGraph member it fills, so loading, failure reports and release all follow the
 * same list. LoadGameGraphics reads each file, sets its draw mode and notes a failure in
 * GGraph.Problems without stopping; ReleaseGameAssets walks the table again to let go of what was
 * loaded.
 */
#include "gfx/game_graphics.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/game_path.h"
#include "sound/sound.h"

namespace glimdra {

GGraphUnit GGraph;

namespace {

// A sheet that did not load draws nothing; the player is told which file.
void NoteIfUnread(const TAnimBitmap& sheet, const GameFolders& folders, const char* fileName) {
  // The loaders return nothing, so Loaded is how a failure shows and this must run after the load.
  // The path is looked up again only to tell a missing file from an unreadable one.
  if (sheet.Loaded) return;
  std::string shown = fileName;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  const bool there = PathExists(ResolveGamePath(folders, fileName));
  GGraph.Problems.push_back("cannot read the artwork '" + shown +
                            "': " + (there ? "not a picture sheet the game can read" : "no such file"));
}

}  // namespace

const std::array<GameAsset, GameAssetCount>& GameAssets() {
  using G = GGraphUnit;
  constexpr auto coded = AssetKind::CodedSheet;
  constexpr auto plain = AssetKind::PlainSheet;
  // Each row sets just one of its two member pointers, and it must agree with the kind:
  // LoadGameGraphics chooses by Kind, while AssetSheet and the release choose by whether Font is
  // null.
  static constexpr std::array<GameAsset, GameAssetCount> assets = {{
      {"DATA\\fr_up3.cnz", coded, &G::fr_up3, nullptr},
      {"DATA\\fr_dn2.cnz", coded, &G::fr_dn2, nullptr},
      {"DATA\\fr_lf2.cnz", coded, &G::fr_lf2, nullptr},
      {"DATA\\fr_rt2.cnz", coded, &G::fr_rt2, nullptr},
      {"DATA\\Field9.bg", plain, &G::Field9, nullptr},
      {"DATA\\Menu_BG7.bg", plain, &G::Menu_BG7, nullptr},
      {"DATA\\Menu_BA7.bg", plain, &G::Menu_BA7, nullptr},
      {"DATA\\fm6.cnz", coded, &G::fm6, nullptr},
      {"DATA\\Keybrd2.cnz", coded, &G::Keybrd2, nullptr},
      {"DATA\\FldKbrd2.cnz", coded, &G::FldKbrd2, nullptr},
      {"DATA\\Treas10.cnz", coded, &G::Treas10, nullptr},
      {"DATA\\Treas11r.cnz", coded, &G::Treas11r, nullptr},
      {"DATA\\cbw.cnz", coded, &G::cbw, nullptr},
      {"DATA\\CBXXX.cnz", coded, &G::CBXXX, nullptr},
      {"DATA\\CBXXXS.cnz", coded, &G::CBXXXS, nullptr},
      {"DATA\\sh.cnz", coded, &G::sh, nullptr},
      {"DATA\\brk09.cnz", coded, &G::brk09, nullptr},
      {"DATA\\Heart.cnz", coded, &G::Heart, nullptr},
      {"DATA\\Clsm.cnz", coded, &G::Clsm, nullptr},
      {"DATA\\Key.cnz", coded, &G::Key, nullptr},
      {"DATA\\FNT6MWB.cnz", AssetKind::Font, nullptr, &G::FNT6MWB},
      {"DATA\\FNT6SWBB.cnz", AssetKind::Font, nullptr, &G::FNT6SWBB},
      {"DATA\\FNT6SWB.cnz", AssetKind::Font, nullptr, &G::FNT6SWB},
      {"DATA\\FNT6SGB.cnz", AssetKind::Font, nullptr, &G::FNT6SGB},
      {"DATA\\FNT6SRB.cnz", AssetKind::Font, nullptr, &G::FNT6SRB},
      {"DATA\\FNT6SYB.cnz", AssetKind::Font, nullptr, &G::FNT6SYB},
      {"DATA\\FNT6SCB.cnz", AssetKind::Font, nullptr, &G::FNT6SCB},
  }};
  return assets;
}

TAnimBitmap& AssetSheet(GGraphUnit& graphics, const GameAsset& asset) {
  return asset.Font ? (graphics.*asset.Font).Glyphs : graphics.*asset.Sheet;
}

void LoadGameGraphics(const GameFolders& folders) {
  GGraphUnit& g = GGraph;
  g.Problems.clear();
  for (const GameAsset& asset : GameAssets()) {
    TAnimBitmap& sheet = AssetSheet(g, asset);
    switch (asset.Kind) {
      case AssetKind::CodedSheet:
        LoadCodedSheet(sheet, folders, asset.FileName);
        sheet.Mode = ModeKeyed;
        break;
      case AssetKind::PlainSheet:
        LoadPlainSheet(sheet, folders, asset.FileName);
        sheet.Mode = ModePlain;
        break;
      case AssetKind::Font: LoadFont(g.*asset.Font, folders, asset.FileName); break;
    }
    // For a font, the sheet is its Glyphs, so one check serves all three kinds.
    NoteIfUnread(sheet, folders, asset.FileName);
  }
  // The shadows are drawn half-toned, two pixels lower than their file says.
  g.sh.Mode = ModeHalfTone;
  // Both changes to sh must follow the loop, which gives it ModeKeyed like the other coded sheets.
  // The shift is relative and the loader leaves a loaded sheet untouched, so release the artwork
  // before loading it again, or the offset drops by 2 more.
  g.sh.OffsetY -= 2;
}

const std::vector<std::string>& GameGraphicsProblems() { return GGraph.Problems; }

void ReleaseGameAssets() {
  FreeSoundBank();
  for (const GameAsset& asset : GameAssets()) {
    // Sheet is null in a font's row, and a null member pointer must not be followed.
    if (asset.Font)
      ReleaseFont(GGraph.*asset.Font);
    else
      ReleaseSheet(GGraph.*asset.Sheet);
  }
}

}  // namespace glimdra
