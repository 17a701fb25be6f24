#include "editor/editor_layout.h"

#include <array>

#include "editor/editor_model.h"

namespace glimdra::editor {

namespace {

constexpr int32_t TileW = 65, TileH = 46, ItemSide = 36;

// Tiles in steps down the two upper corners, the right one below the
// window's title strip; items in the gap above the maze's far corner and
// under the left-hand tiles.
constexpr std::array<Box, BrushCount> Slots = {{
    {2, 2, TileW, TileH},          // hole
    {68, 2, TileW, TileH},         // floor
    {134, 2, TileW, TileH},        // jump pad
    {200, 2, TileW, TileH},        // lift
    {2, 50, TileW, TileH},         // rotor
    {68, 50, TileW, TileH},        // switch
    {134, 50, TileW, TileH},       // portal
    {442, 30, TileW, TileH},       // crumbling
    {508, 30, TileW, TileH},       // invisible
    {574, 30, TileW, TileH},       // gap
    {508, 78, TileW, TileH},       // bridge
    {574, 78, TileW, TileH},       // exit
    {270, 2, ItemSide, ItemSide},  // no item
    {308, 2, ItemSide, ItemSide},  // heart
    {346, 2, ItemSide, ItemSide},  // key
    {384, 2, ItemSide, ItemSide},  // clock
    {2, 98, ItemSide, ItemSide},   // friend
    {40, 98, ItemSide, ItemSide},  // treasure
    {78, 98, ItemSide, ItemSide},  // big treasure
}};

}  // namespace

Box BrushSlot(int32_t brush) { return Slots[static_cast<size_t>(brush)]; }

int32_t FieldLeft(const TextField& field, size_t length) {
  return field.RightAligned ? field.X - static_cast<int32_t>(length) * GlyphAdvance + 1 : field.X;
}

std::string ShortenFromLeft(const std::string& text, size_t chars) {
  if (text.size() <= chars) return text;
  if (chars <= 3) return text.substr(text.size() - chars);
  return "..." + text.substr(text.size() - (chars - 3));
}

std::vector<std::string> WrapWords(const std::string& text, const std::vector<size_t>& widths) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  for (size_t i = 0; i < widths.size() && pos < text.size(); ++i) {
    const size_t width = widths[i];
    size_t end = pos + width;
    if (end >= text.size()) {
      lines.push_back(text.substr(pos));
      return lines;
    }
    // Break at the last space that keeps the line within its width.
    size_t cut = text.rfind(' ', end);
    if (cut == std::string::npos || cut <= pos) cut = end;
    if (i + 1 == widths.size()) {
      const size_t keep = width >= 3 ? width - 3 : 0;
      size_t last = text.rfind(' ', pos + keep);
      if (last == std::string::npos || last <= pos) last = pos + keep;
      lines.push_back(text.substr(pos, last - pos) + "...");
      return lines;
    }
    lines.push_back(text.substr(pos, cut - pos));
    pos = cut;
    while (pos < text.size() && text[pos] == ' ') ++pos;
  }
  return lines;
}

}  // namespace glimdra::editor
