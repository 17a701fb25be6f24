// The game's artwork: twenty sheets and seven fonts, each named after its
// file, loaded once at start-up and released when the window goes.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "gfx/anim_bitmap.h"
#include "gfx/bitmap_font.h"

namespace glimdra {

struct GGraphUnit {
  TAnimBitmap fr_up3, fr_dn2, fr_lf2, fr_rt2;
  TAnimBitmap Field9, Menu_BG7, Menu_BA7;
  TAnimBitmap fm6, Keybrd2, FldKbrd2;
  TAnimBitmap Treas10, Treas11r;
  TAnimBitmap cbw, CBXXX, CBXXXS, sh;
  TAnimBitmap brk09, Heart, Clsm, Key;
  TBitmapFont FNT6MWB, FNT6SWBB, FNT6SWB, FNT6SGB, FNT6SRB, FNT6SYB, FNT6SCB;
  std::vector<std::string> Problems;  // see GameGraphicsProblems()
};
extern GGraphUnit GGraph;

// How a file of the artwork is read: a sheet coded with runs of the key
// colour, a plain one (the backgrounds) or a font's glyphs.
enum class AssetKind { CodedSheet, PlainSheet, Font };

// One file of the artwork and the place in GGraphUnit it is loaded into.
struct GameAsset {
  const char* FileName;  // as the game names it: "DATA\\fr_up3.cnz"
  AssetKind Kind;
  TAnimBitmap GGraphUnit::*Sheet;  // for a sheet, else null
  TBitmapFont GGraphUnit::*Font;   // for a font, else null
};

constexpr size_t GameAssetCount = 27;

// Every file of the artwork in the order the game loads them: the twenty
// sheets, then the seven fonts.
const std::array<GameAsset, GameAssetCount>& GameAssets();

// The picture `asset` loads into: its sheet, or its font's glyphs.
TAnimBitmap& AssetSheet(GGraphUnit& graphics, const GameAsset& asset);

// Loads the 20 sheets and then the 7 fonts in the game's order, setting each
// sheet's mode (and lowering sh's OffsetY by 2) whether or not it loaded,
// from the DATA folder of `folders`.
void LoadGameGraphics(const GameFolders& folders);

// What the last LoadGameGraphics could not load, one line each: "cannot read
// the artwork 'DATA/Heart.cnz': no such file". The game plays on without it.
const std::vector<std::string>& GameGraphicsProblems();

// Releases the sound bank, then every sheet and font.
void ReleaseGameAssets();

}  // namespace glimdra
