#include "editor/editor_keys_help.h"

#include <utility>

#include "gfx/bitmap_font.h"
#include "gfx/game_graphics.h"

namespace glimdra::editor {

namespace {

// Keys at most 21 characters and actions 19, so that the page fits the
// picture.
constexpr std::pair<const char*, const char*> Keys[] = {
    {"ARROWS", "MOVE THE CURSOR"},
    {"SPACE OR CLICK", "PAINT THE BRUSH"},
    {"TAB, SHIFT TAB", "OTHER BRUSH"},
    {"BACKSPACE", "CLEAR THE CELL"},
    {"B", "START HERE"},
    {"N", "NAME THE LEVEL"},
    {"Y", "NEXT FLOOR STYLE"},
    {"T, SHIFT T", "MORE, LESS TIME"},
    {"CTRL LEFT, RIGHT", "OTHER LEVEL"},
    {"CTRL SHIFT LEFT,RIGHT", "MOVE THE LEVEL"},
    {"CTRL N", "ADD A LEVEL"},
    {"CTRL BACKSPACE", "REMOVE THE LEVEL"},
    {"CTRL Z", "UNDO"},
    {"CTRL Y, CTRL SHIFT Z", "REDO"},
    {"CTRL S", "SAVE"},
    {"P", "PLAY THE LEVEL"},
    {"V", "CHECK THE LEVEL"},
    {"M", "READER MESSAGES"},
    {"ESC", "LEAVE"},
};

}  // namespace

void DrawKeysHelp(Surface& target) {
  // A solid page: the maze's colours under the letters make them hard to read.
  FillBlock(target, 4, 4, 632, 392, 0);
  OutlineBlock(target, 4, 4, 632, 392, 3);
  WriteTextCentred(GGraph.FNT6SCB, 320, 10, "EDITOR KEYS", target);
  int32_t y = 32;
  for (const auto& [key, action] : Keys) {
    WriteText(GGraph.FNT6SYB, 12, y, key, target);
    WriteText(GGraph.FNT6SWB, 348, y, action, target);
    y += 18;
  }
  WriteTextCentred(GGraph.FNT6SCB, 320, 378, "ANY KEY CLOSES THIS PAGE", target);
}

}  // namespace glimdra::editor
