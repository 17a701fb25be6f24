// The pack reader checks every line and says where a problem is, in the
// "FILE:LINE: what is wrong" form editors jump to. Letters the game does not
// know are kept, as the game has always read them (a hole, no item), but
// pointed out: they are almost always typing mistakes.
#include "gamedata/level_pack.h"

#include <cstdio>
#include <cstring>

#include "gamedata/levels.h"

namespace glimdra {

namespace {

constexpr int32_t LinesPerLevel = 12;
constexpr size_t MaxMessages = 200;
constexpr const char* FloorLetters = " RJLFSOHIGBE";
constexpr const char* ItemLetters = " hkcp12b";

bool Knows(const char* letters, char ch) { return ch != '\0' && std::strchr(letters, ch) != nullptr; }

// A character as a message shows it: printable ones in quotes, others as a
// byte value, so a stray tab or byte of another encoding is visible.
std::string Shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x20 && byte < 0x7f) return std::string("'") + ch + "'";
  char text[8];
  std::snprintf(text, sizeof(text), "0x%02x", byte);
  return text;
}

std::string Where(int32_t levelNo, int32_t row, int32_t col) {
  return "level " + std::to_string(levelNo) + " row " + std::to_string(row) + " column " +
         std::to_string(col);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

struct QuotedLine {
  int32_t Line = 0;
  std::string Text;
  bool Usable = true;  // false when the line itself was already reported
};

std::string Trimmed(const std::string& line) {
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last - first + 1);
}

}  // namespace

bool PackReadResult::Ok() const { return !Levels.empty() && Errors == 0; }

std::string PackReadResult::Report(const std::string& fileName) const {
  std::string report;
  for (const PackMessage& m : Messages) {
    report += fileName + ":" + std::to_string(m.Line) + ": ";
    if (!m.Error) report += "warning: ";
    report += m.Text + "\n";
  }
  return report;
}

std::vector<PackMessage> CheckLevelText(const LevelText& level, int32_t levelNo,
                                        const std::array<int32_t, 12>& lines) {
  std::vector<PackMessage> messages;
  auto add = [&](int32_t line, bool error, std::string text) {
    messages.push_back({line, error, std::move(text)});
  };
  const std::string prefix = "level " + std::to_string(levelNo);
  if (level.Name.size() > static_cast<size_t>(MaxLevelNameLength))
    add(lines[0], true, prefix + ": name longer than " + std::to_string(MaxLevelNameLength) + " characters");
  const std::string& p = level.Params;
  if (p.size() != 4 || !IsDigit(p[0]) || p[1] != ' ' || !IsDigit(p[2]) || !IsDigit(p[3])) {
    add(lines[1], true,
        prefix + ": parameters \"" + p +
            "\" are not a floor style digit, a space and a two-digit time limit, like \"0 30\"");
  } else if (p[2] == '0' && p[3] == '0') {
    add(lines[1], true, prefix + ": a time limit of 0 seconds");
  }
  int32_t startCol = 0;
  int32_t startRow = 0;
  bool rowsRead = true;  // a row of the wrong length may hide the start cell
  for (int32_t r = 1; r <= MazeSize; ++r) {
    const std::string& row = level.Rows[static_cast<size_t>(r - 1)];
    const int32_t line = lines[static_cast<size_t>(r + 1)];
    if (row.size() != static_cast<size_t>(RowLength)) {
      add(line, true,
          prefix + " row " + std::to_string(r) + ": " + std::to_string(row.size()) +
              " characters, a row has 20 (two for each of the ten cells)");
      rowsRead = false;
      continue;
    }
    for (int32_t c = 1; c <= MazeSize; ++c) {
      const char floorCh = row[static_cast<size_t>(2 * c - 2)];
      const char itemCh = row[static_cast<size_t>(2 * c - 1)];
      if (!Knows(FloorLetters, floorCh))
        add(line, false, Where(levelNo, r, c) + ": unknown floor letter " + Shown(floorCh) + " is a hole");
      if (!Knows(ItemLetters, itemCh))
        add(line, false, Where(levelNo, r, c) + ": unknown item letter " + Shown(itemCh) + " is no item");
      if (itemCh != 'b') continue;
      if (startCol != 0) {
        add(line, true,
            Where(levelNo, r, c) + ": a second start cell (the first is column " + std::to_string(startCol) +
                " row " + std::to_string(startRow) + ")");
      } else {
        startCol = c;
        startRow = r;
      }
    }
  }
  if (startCol == 0 && rowsRead) add(lines[0], true, prefix + " has no start cell (item letter 'b')");
  return messages;
}

PackReadResult ReadLevelPack(const std::string& text) {
  PackReadResult result;
  auto add = [&](int32_t line, bool error, std::string message) {
    // A pack full of unknown letters must not push its errors out of sight:
    // the report is cut short, the count of errors never is.
    if (error) ++result.Errors;
    if (result.Messages.size() < MaxMessages) result.Messages.push_back({line, error, std::move(message)});
  };

  std::vector<QuotedLine> quoted;
  size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte-order mark some editors add
  int32_t lineNo = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    QuotedLine q;
    q.Line = lineNo;
    if (trimmed.size() < 2 || trimmed.front() != '"' || trimmed.back() != '"') {
      add(lineNo, true, "expected a text between double quotes");
      q.Usable = false;
    } else {
      q.Text = trimmed.substr(1, trimmed.size() - 2);
      if (q.Text.find('"') != std::string::npos) {
        add(lineNo, true, "a double quote inside the text");
        q.Usable = false;
      }
    }
    quoted.push_back(std::move(q));
  }

  const size_t complete = quoted.size() / LinesPerLevel;
  const size_t left = quoted.size() % LinesPerLevel;
  if (quoted.empty()) add(lineNo > 0 ? lineNo : 1, true, "no levels: a pack holds 1 to 99");
  if (complete + (left > 0 ? 1 : 0) > static_cast<size_t>(MaxPackLevels))
    add(quoted[MaxPackLevels * LinesPerLevel].Line, true, "more than 99 levels: a pack holds 1 to 99");
  if (left > 0 && complete < static_cast<size_t>(MaxPackLevels)) {
    add(quoted[complete * LinesPerLevel].Line, true,
        "level " + std::to_string(complete + 1) + " is incomplete: " + std::to_string(left) +
            " of its 12 lines (name, parameters, ten rows)");
  }

  std::vector<LevelText> levels;
  for (size_t n = 0; n < complete && n < static_cast<size_t>(MaxPackLevels); ++n) {
    const QuotedLine* group = &quoted[n * LinesPerLevel];
    LevelText level;
    level.Name = group[0].Text;
    level.Params = group[1].Text;
    std::array<int32_t, 12> lines{};
    bool usable = true;
    for (size_t i = 0; i < LinesPerLevel; ++i) {
      lines[i] = group[i].Line;
      usable = usable && group[i].Usable;
      if (i >= 2) level.Rows[i - 2] = group[i].Text;
    }
    // A line already reported would only be reported again in other words.
    if (usable) {
      for (PackMessage& m : CheckLevelText(level, static_cast<int32_t>(n + 1), lines))
        add(m.Line, m.Error, std::move(m.Text));
    }
    levels.push_back(std::move(level));
  }
  result.Levels = std::move(levels);
  if (!result.Ok()) result.Levels.clear();
  return result;
}

std::string WriteLevelPack(const std::vector<LevelText>& levels) {
  std::string text =
      "# Glimdra II level pack, " + std::to_string(levels.size()) +
      (levels.size() == 1 ? " level" : " levels") +
      ".\n"
      "# Each level: its name, \"STYLE LIMIT\" (floor style 0-9, seconds 01-99), then ten rows of\n"
      "# two letters a cell: floor (space hole, R floor, J jump, L lift, F rotor, S switch,\n"
      "# O portal, H crumbling, I invisible, G gap, B bridge, E exit), then item (space none,\n"
      "# h heart, k key, c clock, p friend, 1 and 2 treasures, b the start cell).\n";
  for (size_t n = 0; n < levels.size(); ++n) {
    const LevelText& level = levels[n];
    text += "\n# Level " + std::to_string(n + 1) + "\n";
    text += "\"" + level.Name + "\"\n";
    text += "\"" + level.Params + "\"\n";
    for (const std::string& row : level.Rows) text += "\"" + row + "\"\n";
  }
  return text;
}

std::vector<LevelText> BuiltInLevels() {
  std::vector<LevelText> levels(static_cast<size_t>(LevelCount));
  for (int32_t n = 0; n < LevelCount; ++n) {
    const char* const* entry = &LevelTable[12 * n];
    LevelText& level = levels[static_cast<size_t>(n)];
    level.Name = entry[0];
    level.Params = entry[1];
    for (size_t r = 0; r < level.Rows.size(); ++r) level.Rows[r] = entry[2 + r];
  }
  return levels;
}

}  // namespace glimdra
