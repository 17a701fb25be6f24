// Level packs: players' own mazes in the text form of the built-in table,
// read from and written to memory so that files, tools and fuzzers share one
// reader.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimdra {

constexpr int32_t MaxPackLevels = 99;
constexpr int32_t RowLength = 20;
constexpr int32_t MaxLevelNameLength = 40;
constexpr int32_t LevelTextLines = 12;

// How the author wrote one quoted line, byte for byte: what came before its
// opening quote since the level's previous line (comment and blank lines
// between rows, the indentation) and what follows its closing quote (spaces,
// the line's own end, or nothing on a last line without one).
struct LineLayout {
  std::string Before;
  std::string After;
};

// One level as its twelve texts: name, parameters ("S TT": floor style digit,
// a space, the time limit in two digits) and rows 1 to 10 of 20 characters.
struct LevelText {
  std::string Name;
  std::string Params;
  std::array<std::string, 10> Rows;
  // The author's lines just before the level (its comments and the blank
  // lines that set it apart), byte for byte, so that they travel with the
  // level when it is moved. None for a level made in the editor.
  std::optional<std::string> Before;
  // Each of the twelve lines as it was written (name, parameters, rows), so
  // that a save changes only the texts inside the quotes. None for a level
  // made in the editor.
  std::optional<std::array<LineLayout, LevelTextLines>> Layout;

  // The maze alone: the comments are no part of what is played.
  bool operator==(const LevelText& other) const {
    return Name == other.Name && Params == other.Params && Rows == other.Rows;
  }
};

// The author's text around the levels, byte for byte: the header (the
// comments before the first level's own) and whatever follows the last level.
struct PackFrame {
  std::string Header;
  std::string Footer;
  // Of lines the editor adds: the end of the pack's first level line, "\n",
  // "\r\n" or "\r".
  std::string LineEnd = "\n";
};

struct PackMessage {
  int32_t Line = 0;
  bool Error = false;
  std::string Text;  // what is wrong, without the file and line
};

struct PackReadResult {
  // Empty when there are errors, unless the faulty levels were asked for.
  std::vector<LevelText> Levels;
  // The errors, then the warnings, 200 in all; the rest are counted only.
  std::vector<PackMessage> Messages;
  int32_t Errors = 0;    // every error, kept or not
  int32_t Warnings = 0;  // every warning, kept or not
  PackFrame Frame;       // the author's text around the levels
  bool Ok() const;
  // "FILE:LINE: what is wrong" (warnings say so), one line each; a report
  // that is cut ends with "FILE: ... and N more".
  std::string Report(const std::string& fileName) const;
};

// Reads a pack from its text. Every line is checked; a pack with any error
// comes back without levels, unless `keepFaultyLevels` asks for them to be
// mended: then a pack whose lines make whole levels (1 to 99 of 12 lines)
// comes with them as far as they could be read, letters the game does not
// know kept as written, rows made 20 characters long and parameters made
// readable. Its messages and Ok() are the same either way.
PackReadResult ReadLevelPack(const std::string& text, bool keepFaultyLevels = false);

// The text of a pack, which ReadLevelPack turns back into the same levels.
// With a frame, the pack keeps its author's header, footer and each level's
// own comments and layout, so that levels read and written unchanged give the
// text they came from byte for byte; without one (a new pack) it gets a header that explains the
// letters. A level without comments of its own gets a "# Level N" line.
std::string WriteLevelPack(const std::vector<LevelText>& levels, const PackFrame* frame = nullptr);

// The nine built-in levels as texts.
std::vector<LevelText> BuiltInLevels();

// The problems of one level on its own (no start cell, two of them, a row of
// the wrong length, ...), as the reader reports them; `lines` are the line
// numbers of its twelve texts. Used by the reader and the editor.
std::vector<PackMessage> CheckLevelText(const LevelText& level, int32_t levelNo,
                                        const std::array<int32_t, 12>& lines);

}  // namespace glimdra
