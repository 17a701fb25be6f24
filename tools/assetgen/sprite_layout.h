// Frame sizes and placement offsets of the play sprites. The game's drawing
// formulas are fixed; these values are chosen so that the formulas put every
// sprite where it belongs. All positions below are relative to the corner of
// a tile frame (tx, ty); the tile's top face is centred on T = (32, 16).
#pragma once
#include <cstdint>

namespace glimdra::art::layout {

// Tiles: a 64 x 32 diamond on top and side faces below.
constexpr int32_t TileWidth = 64, TileHeight = 48, TileThickness = 10;
constexpr int32_t TileCentreX = 32, TileCentreY = 16;

// The hero's frame corner always lands at (tx - 46, ty - 68), whatever its
// offsets; with the feet as the offsets' origin the anchor the game
// computes is the tile centre itself.
constexpr int32_t HeroWidth = 156, HeroHeight = 120;
constexpr int32_t HeroFeetX = 78, HeroFeetY = 84;
constexpr int32_t HeroOffsetX = -HeroFeetX, HeroOffsetY = -HeroFeetY;
// The lift tile is drawn at the hero's anchor plus the tile offsets, 4
// pixels up: X = OffsetX + 32(c + r) - HeroOffsetX - 109 must be tx.
constexpr int32_t TileOffsetX = 45 + HeroOffsetX, TileOffsetY = 68 + HeroOffsetY;

// Items are placed from the Heart sheet's offsets (hx, hy). An item's frame
// holds T at (320 - hx, 202 - hy) for the heart, and the friend's feet
// stand at (339 - hx, 253 - hy) of its frame.
constexpr int32_t ItemOffsetX = 306, ItemOffsetY = 176;
// Items float a little above the tile centre.
constexpr int32_t ItemLift = 4;

constexpr int32_t HeartWidth = 28, HeartHeight = 36;
constexpr int32_t KeyWidth = 46, KeyHeight = 40;
constexpr int32_t TreasureWidth = 30, TreasureHeight = 42;
constexpr int32_t ClockWidth = 30, ClockHeight = 36;
constexpr int32_t ClockOffsetX = 305, ClockOffsetY = 177;
constexpr int32_t FriendWidth = 66, FriendHeight = 80;
constexpr int32_t FriendIconWidth = 28, FriendIconHeight = 30;

// Where T falls inside each item frame, from the game's item formulas.
constexpr int32_t HeartTX = 320 - ItemOffsetX, HeartTY = 202 - ItemOffsetY;
constexpr int32_t KeyTX = 329 - ItemOffsetX, KeyTY = 199 - ItemOffsetY;
constexpr int32_t Treasure1TX = 321 - ItemOffsetX, Treasure1TY = 200 - ItemOffsetY;
constexpr int32_t Treasure2TX = 321 - ItemOffsetX, Treasure2TY = 205 - ItemOffsetY;
constexpr int32_t ClockTX = 320 - ClockOffsetX, ClockTY = 203 - ClockOffsetY;
constexpr int32_t FriendFeetX = 339 - ItemOffsetX, FriendFeetY = 253 - ItemOffsetY;

// Shadows: the friend's shadow corner lands at (hx - 346, hy - 219); the
// hero's at (-46, -68) plus the shadow offsets minus the hero's (the loader
// lowers the stored OffsetY by 2). The same frame 2 then sits under both.
constexpr int32_t ShadowShiftX = ItemOffsetX - 346 + 46, ShadowShiftY = ItemOffsetY - 219 + 68;
constexpr int32_t ShadowOffsetX = HeroOffsetX + ShadowShiftX;
constexpr int32_t ShadowOffsetY = HeroOffsetY + ShadowShiftY + 2;
constexpr int32_t ShadowWidth = HeroWidth - ShadowShiftX, ShadowHeight = 96;
constexpr int32_t ShadowFeetX = HeroFeetX - ShadowShiftX, ShadowFeetY = HeroFeetY - ShadowShiftY;

// The game's jump lift, added on top of the arc drawn in the frames.
constexpr int32_t CodeJumpLift[4] = {2, 4, 4, 2};

}  // namespace glimdra::art::layout
