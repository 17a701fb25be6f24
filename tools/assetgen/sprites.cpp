/*
 * Appends ten sheets to the caller's list in a fixed order; entries already there stay, so
 * positions count from the list's size on entry.
 */
#include "artwork.h"
#include "sprite_sheets.h"

namespace glimdra::art {

void DrawSpriteSheets(SheetList& sheets) {
  sheets.push_back(DrawTileSheet());
  sheets.push_back(DrawHeroSheet());
  sheets.push_back(DrawShadowSheet());
  sheets.push_back(DrawFriendSheet());
  sheets.push_back(DrawFriendIconSheet());
  sheets.push_back(DrawHeartSheet());
  sheets.push_back(DrawKeySheet());
  sheets.push_back(DrawClockSheet());
  sheets.push_back(DrawTreasureSheet(1));
  sheets.push_back(DrawTreasureSheet(2));
}

}  // namespace glimdra::art
