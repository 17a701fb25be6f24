// Drawing the play screen: background, stars, the isometric maze, the hero
// and the heads-up display.
#pragma once
#include <array>
#include <cstdint>

#include "gamedata/levels.h"

namespace glimdra {

constexpr int32_t StarCount = 100;

struct TStar {
  int32_t Colour = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Speed = 0;
};

struct PlayfieldUnit {
  std::array<TStar, StarCount + 1> Stars;  // 1..100; 0 unused
  int32_t PlayerX = 0;
  int32_t PlayerY = 0;
  int32_t PlayerSink = 0;
  // Floor kind to brk09 frame; entry 1 follows the level's floor style.
  std::array<int32_t, 12> TileFrames = {0, 1, 10, 11, 15, 19, 18, 20, 16, 7, 8, 21};
};
extern PlayfieldUnit Playfield;

void DrawPlayfield();
void DrawMaze(int32_t offset, const Grid& floorGrid, const Grid& itemsGrid);
void MoveStar(int32_t i);
void PlayerToScreen();
void DrawPlayer(int32_t frame, int32_t x, int32_t y);
void DrawHud();

}  // namespace glimdra
