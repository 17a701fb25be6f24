// Each play sprite sheet, drawn on its own (tests call these directly).
#pragma once
#include "artwork.h"

namespace glimdra::art {

SheetArt DrawTileSheet();               // brk09: 22 floor tiles
SheetArt DrawHeroSheet();               // cbw: 33 hero frames
SheetArt DrawShadowSheet();             // sh: the hero's shadow for each hero frame
SheetArt DrawFriendSheet();             // CBXXX: nine friends, normal and blinking
SheetArt DrawFriendIconSheet();         // CBXXXS: the nine friends small, for the HUD
SheetArt DrawHeartSheet();              // Heart: six beats and the HUD's life symbol
SheetArt DrawKeySheet();                // Key: ten frames of a turn
SheetArt DrawClockSheet();              // Clsm: twelve hand positions
SheetArt DrawTreasureSheet(int which);  // Treas10 (1) or Treas11r (2), 16 frames

}  // namespace glimdra::art
