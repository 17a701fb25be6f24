// Where the editor puts things on the 640 x 400 picture. The maze keeps
// play's placement and fills the middle, so the strip of brushes and the
// texts live in the four corners around it, each box clear of the maze with
// every tile and item standing on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimdra::editor {

struct Box {
  int32_t X, Y, W, H;
  bool Contains(int32_t x, int32_t y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
};

// The slot of each brush: a tile's slot is its whole picture, an item's a
// square its sample is centred in.
Box BrushSlot(int32_t brush);

// One line of text: where it starts, how many characters fit, and whether
// it is written leftwards from its right edge (the right-hand corner).
struct TextField {
  int32_t X, Y, Chars;
  bool RightAligned;
};

// The font's cell: glyphs 14 pixels wide, one more between them.
constexpr int32_t GlyphAdvance = 15;
constexpr int32_t LineHeight = 16;

// Bottom left, top to bottom.
constexpr TextField TimeField{4, 292, 8, false};
constexpr TextField StyleField{4, 310, 10, false};
constexpr TextField LevelField{4, 328, 12, false};
constexpr TextField NameFields[] = {{4, 346, 15, false}, {4, 364, 17, false}};
constexpr TextField FileField{4, 382, 19, false};
// Bottom right, top to bottom.
constexpr TextField HintField{636, 292, 7, true};
constexpr TextField CellField{636, 310, 8, true};
constexpr TextField BrushField{636, 328, 12, true};
constexpr TextField StatusFields[] = {{636, 346, 15, true}, {636, 364, 17, true}, {636, 382, 19, true}};

// Where a field's text of `length` characters begins.
int32_t FieldLeft(const TextField& field, size_t length);

// `text` in at most `chars` characters: a long path keeps its end (the file
// name) behind "...".
std::string ShortenFromLeft(const std::string& text, size_t chars);
// `text` over lines of the given widths, broken between words; a word longer
// than a line is cut, and what does not fit ends the last line with "...".
std::vector<std::string> WrapWords(const std::string& text, const std::vector<size_t>& widths);

}  // namespace glimdra::editor
