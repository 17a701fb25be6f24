#include "editor/editor_messages_page.h"

#include <algorithm>
#include <array>

#include "gfx/bitmap_font.h"
#include "gfx/game_graphics.h"

namespace glimdra::editor {

namespace {

constexpr int32_t PageX = 4, PageY = 4, PageW = 632, PageH = 392;
constexpr int32_t TextX = 12, FirstLineY = 32, LineStep = 17;
constexpr int32_t LinesPerPage = 20;
constexpr size_t LineChars = 41;  // (632 - 16) / 15: the glyphs across the page
constexpr uint8_t MarkColour = 15;

// The game's font has letters, digits and a few stops only; a message names
// a file and a line, so the marks it needs besides are drawn here, each as a
// few blocks in the glyph's 14 x 14 cell: {x, y, w, h}.
struct Stroke {
  int8_t X, Y, W, H;
};
struct Mark {
  char Ch;
  std::array<Stroke, 5> Strokes;  // the unused ones have no width
};
constexpr Mark Marks[] = {
    {':', {{{6, 3, 3, 3}, {6, 10, 3, 3}}}},
    {'-', {{{3, 7, 8, 2}}}},
    {'/', {{{10, 0, 3, 3}, {8, 3, 3, 3}, {6, 6, 3, 3}, {4, 9, 3, 3}, {2, 12, 3, 2}}}},
    {'\\', {{{2, 0, 3, 3}, {4, 3, 3, 3}, {6, 6, 3, 3}, {8, 9, 3, 3}, {10, 12, 3, 2}}}},
    {'\'', {{{6, 0, 2, 5}}}},
    {'"', {{{4, 0, 2, 5}, {8, 0, 2, 5}}}},
    {'(', {{{7, 0, 3, 2}, {5, 2, 3, 10}, {7, 12, 3, 2}}}},
    {')', {{{4, 0, 3, 2}, {6, 2, 3, 10}, {4, 12, 3, 2}}}},
};

const Mark* MarkOf(char ch) {
  for (const Mark& mark : Marks)
    if (mark.Ch == ch) return &mark;
  return nullptr;
}

void WriteLine(const std::string& line, int32_t x, int32_t y, Surface& target) {
  // The font draws a character it lacks as its last glyph: the marks take
  // the place of those characters instead.
  std::string letters = line;
  for (char& ch : letters)
    if (MarkOf(ch)) ch = ' ';
  WriteText(GGraph.FNT6SWB, x, y, letters, target);
  for (size_t i = 0; i < line.size(); ++i) {
    const Mark* mark = MarkOf(line[i]);
    if (!mark) continue;
    const int32_t left = x + static_cast<int32_t>(i) * 15;
    for (const Stroke& s : mark->Strokes)
      if (s.W > 0) FillBlock(target, left + s.X, y + s.Y, s.W, s.H, MarkColour);
  }
}

}  // namespace

std::vector<std::string> MessagePageLines(const std::vector<std::string>& messages) {
  constexpr size_t Indent = 2;
  std::vector<std::string> lines;
  for (const std::string& message : messages) {
    // Broken after a space, which stays at the line's end: a word is split
    // only when it is longer than a whole line.
    std::string indent;
    size_t width = LineChars;
    for (size_t at = 0; at < message.size();) {
      size_t take = std::min(width, message.size() - at);
      if (at + take < message.size()) {
        const size_t space = message.rfind(' ', at + take - 1);
        if (space != std::string::npos && space > at) take = space + 1 - at;
      }
      lines.push_back(indent + message.substr(at, take));
      at += take;
      indent.assign(Indent, ' ');
      width = LineChars - Indent;
    }
  }
  return lines;
}

int32_t MessagePageCount(const std::vector<std::string>& messages) {
  const auto lines = static_cast<int32_t>(MessagePageLines(messages).size());
  return std::max(1, (lines + LinesPerPage - 1) / LinesPerPage);
}

void DrawMessagesPage(const std::vector<std::string>& messages, int32_t page, Surface& target) {
  // A solid page, as the keys page: the maze under the text makes it hard to read.
  FillBlock(target, PageX, PageY, PageW, PageH, 0);
  OutlineBlock(target, PageX, PageY, PageW, PageH, 3);
  const int32_t pages = MessagePageCount(messages);
  page = std::clamp(page, 0, pages - 1);
  WriteTextCentred(GGraph.FNT6SCB, 320, 10,
                   "MESSAGES, PAGE " + std::to_string(page + 1) + " OF " + std::to_string(pages), target);
  const std::vector<std::string> lines = MessagePageLines(messages);
  const size_t first = static_cast<size_t>(page) * LinesPerPage;
  const size_t last = std::min(lines.size(), first + LinesPerPage);
  int32_t y = FirstLineY;
  for (size_t i = first; i < last; ++i, y += LineStep) WriteLine(lines[i], TextX, y, target);
  WriteTextCentred(GGraph.FNT6SCB, 320, 378, "PGUP, PGDN TURN, ANY OTHER KEY CLOSES", target);
}

}  // namespace glimdra::editor
