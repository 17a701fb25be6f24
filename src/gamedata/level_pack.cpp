// The pack reader checks every line and says where a problem is, in the
// "FILE:LINE: what is wrong" form editors jump to. Letters the game does not
// know are kept, as the game has always read them (a hole, no item), but
// pointed out: they are almost always typing mistakes.
#include "gamedata/level_pack.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "base/text_lines.h"
#include "base/text_parse.h"
#include "gamedata/level_letters.h"
#include "gamedata/level_params.h"
#include "gamedata/levels.h"

namespace glimdra {

namespace {

constexpr int32_t LinesPerLevel = LevelTextLines;
constexpr size_t MaxMessages = 200;

// The pieces of a message in one string, made in one allocation.
std::string Cat(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text += part;
  return text;
}

// A whole number's digits, made in place rather than in a string of their
// own: a pack of stray letters makes a message for each of them.
class Decimal {
 public:
  explicit Decimal(int64_t value)
      : length_(static_cast<size_t>(std::to_chars(text_, text_ + sizeof(text_), value).ptr - text_)) {}
  operator std::string_view() const { return {text_, length_}; }

 private:
  char text_[20];  // the longest, INT64_MIN, has 20
  size_t length_;
};

// A character as a message shows it: printable ones in quotes, others as a
// byte value, so a stray tab or byte of another encoding is visible.
std::string Shown(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  if (byte >= 0x20 && byte < 0x7f) return {'\'', ch, '\''};
  constexpr char Hex[] = "0123456789abcdef";
  return {'0', 'x', Hex[byte >> 4], Hex[byte & 15]};
}

// "level L row R column C", made without an allocation of its own.
class Where {
 public:
  Where(int32_t levelNo, int32_t row, int32_t col) {
    const Decimal level(levelNo), rowNo(row), colNo(col);
    for (const std::string_view part :
         {std::string_view("level "), std::string_view(level), std::string_view(" row "),
          std::string_view(rowNo), std::string_view(" column "), std::string_view(colNo)}) {
      std::memcpy(text_ + length_, part.data(), part.size());
      length_ += part.size();
    }
  }
  operator std::string_view() const { return {text_, length_}; }

 private:
  char text_[80];  // the words, and three numbers of up to 20 characters
  size_t length_ = 0;
};

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The line at `pos` without its end, which is "\n", "\r\n" or a lone "\r"
// (as old Macintosh editors end lines); moves `pos` just past the end.
// Call while pos < text.size().
std::string_view NextPackLine(std::string_view text, size_t& pos) {
  const size_t end = text.find_first_of("\r\n", pos);
  if (end == std::string_view::npos) {
    const std::string_view line = text.substr(pos);
    pos = text.size();
    return line;
  }
  const std::string_view line = text.substr(pos, end - pos);
  pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  return line;
}

// Why the text is no pack at all, before its lines are read: a file saved
// as UTF-16 (or any file with NUL bytes) would otherwise be told as a line
// without its double quotes. Empty for a text; `line` is where it shows.
std::string NotTextReason(std::string_view text, int32_t& line) {
  line = 1;
  const bool utf16Mark = text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0;
  const size_t nul = text.find('\0');
  if (!utf16Mark && nul == std::string_view::npos) return {};
  // Letters of UTF-16 without a mark: every other byte of plain ASCII is 0.
  const bool utf16 = utf16Mark || (text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0'));
  if (utf16)
    return "the pack is UTF-16 text; a pack is plain text (save it as UTF-8 or ASCII in the text editor)";
  for (size_t at = 0; at < nul;) {
    NextPackLine(text, at);
    if (at <= nul) ++line;
  }
  return "a NUL byte: this is not a text file, and a pack is plain text";
}

// The messages of a read, up to its room; past it they are still counted
// but no text is made: a pack full of stray letters would make thousands.
// Errors and warnings each have the whole room, so that no number of
// warnings can hide the error that refuses the pack.
class MessageList {
 public:
  explicit MessageList(size_t room) : room_(room) {}

  template <typename MakeText>
  void Add(int32_t line, bool error, MakeText makeText) {
    std::vector<PackMessage>& kept = error ? errors_ : warnings_;
    ++(error ? errorCount_ : warningCount_);
    if (kept.size() >= room_) return;
    if (kept.empty()) kept.reserve(std::min<size_t>(room_, 32));
    kept.push_back({line, error, makeText()});
  }
  int32_t Errors() const { return errorCount_; }
  int32_t Warnings() const { return warningCount_; }
  // The errors first, then as many warnings as there is room for.
  std::vector<PackMessage> Take() {
    std::vector<PackMessage> messages = std::move(errors_);
    const size_t more = std::min(warnings_.size(), room_ - std::min(room_, messages.size()));
    messages.insert(messages.end(), std::make_move_iterator(warnings_.begin()),
                    std::make_move_iterator(warnings_.begin() + static_cast<std::ptrdiff_t>(more)));
    return messages;
  }

 private:
  size_t room_;
  int32_t errorCount_ = 0;
  int32_t warningCount_ = 0;
  std::vector<PackMessage> errors_;
  std::vector<PackMessage> warnings_;
};

// A level's twelve texts as views: into the pack's text while it is read,
// so that a pack is copied into levels only once it is known to be good.
struct LevelView {
  std::string_view Name;
  std::string_view Params;
  std::array<std::string_view, 10> Rows;
};

LevelView ViewOf(const LevelText& level) {
  LevelView view{level.Name, level.Params, {}};
  std::copy(level.Rows.begin(), level.Rows.end(), view.Rows.begin());
  return view;
}

void CheckLevel(const LevelView& level, int32_t levelNo, const std::array<int32_t, 12>& lines,
                MessageList& messages) {
  const std::string prefix = Cat({"level ", Decimal(levelNo)});
  if (level.Name.size() > static_cast<size_t>(MaxLevelNameLength)) {
    messages.Add(lines[0], true, [&] {
      return Cat({prefix, ": name longer than ", Decimal(MaxLevelNameLength), " characters"});
    });
  }
  const std::string_view p = level.Params;
  if (!IsLevelParamsText(p)) {
    messages.Add(lines[1], true, [&] {
      return Cat({prefix, ": parameters \"", p,
                  "\" are not a floor style digit, a space and a two-digit time limit, like \"0 30\""});
    });
  } else if (p[2] == '0' && p[3] == '0') {
    messages.Add(lines[1], true, [&] { return prefix + ": a time limit of 0 seconds"; });
  }
  int32_t startCol = 0;
  int32_t startRow = 0;
  int32_t friends = 0;
  bool rowsRead = true;  // a row of the wrong length may hide the start cell
  for (int32_t r = 1; r <= MazeSize; ++r) {
    const std::string_view row = level.Rows[static_cast<size_t>(r - 1)];
    const int32_t line = lines[static_cast<size_t>(r + 1)];
    if (row.size() != static_cast<size_t>(RowLength)) {
      messages.Add(line, true, [&] {
        return Cat({prefix, " row ", Decimal(r), ": ", Decimal(static_cast<int64_t>(row.size())),
                    " characters, a row has 20 (two for each of the ten cells)"});
      });
      rowsRead = false;
      continue;
    }
    for (int32_t c = 1; c <= MazeSize; ++c) {
      const char floorCh = row[static_cast<size_t>(2 * c - 2)];
      const char itemCh = row[static_cast<size_t>(2 * c - 1)];
      if (FloorKindOfLetter(floorCh) < 0) {
        messages.Add(line, false, [&] {
          return Cat({Where(levelNo, r, c), ": unknown floor letter ", Shown(floorCh), " is a hole"});
        });
      }
      if (ItemKindOfLetter(itemCh) < 0) {
        messages.Add(line, false, [&] {
          return Cat({Where(levelNo, r, c), ": unknown item letter ", Shown(itemCh), " is no item"});
        });
      }
      if (ItemKindOfLetter(itemCh) == FriendItemKind && ++friends == MaxFriends + 1) {
        messages.Add(line, true, [&] {
          return Cat({Where(levelNo, r, c), ": friend number ", Decimal(MaxFriends + 1),
                      ", but a level holds at most ", Decimal(MaxFriends), " (the game has nine to rescue)"});
        });
      }
      if (itemCh != StartLetter) continue;
      if (startCol != 0) {
        messages.Add(line, true, [&] {
          return Cat({Where(levelNo, r, c), ": a second start cell (the first is column ", Decimal(startCol),
                      " row ", Decimal(startRow), ")"});
        });
      } else {
        startCol = c;
        startRow = r;
      }
    }
  }
  if (startCol == 0 && rowsRead)
    messages.Add(lines[0], true, [&] { return prefix + " has no start cell (item letter 'b')"; });
}

struct QuotedLine {
  int32_t Line = 0;
  size_t Start = 0;       // where the line begins in the pack's text
  size_t QuoteStart = 0;  // where its text begins after the blanks: the opening quote
  size_t QuoteEnd = 0;    // just past the closing quote, where the blanks after it begin
  size_t End = 0;         // just past its line end
  std::string_view Text;
  bool Usable = true;  // false when the line itself was already reported
};

// The level of twelve quoted lines.
LevelView ViewOf(const QuotedLine* group) {
  LevelView view{group[0].Text, group[1].Text, {}};
  for (size_t r = 0; r < view.Rows.size(); ++r) view.Rows[r] = group[2 + r].Text;
  return view;
}

// A quoted line's text as far as it can be read: a line that was reported
// loses only its quotes, so that a level to be mended keeps what was typed.
std::string LineText(const QuotedLine& line, const std::string_view text) {
  if (line.Usable) return std::string(line.Text);
  size_t pos = line.Start;
  std::string kept;
  for (const char ch : Trim(NextPackLine(text, pos)))
    if (ch != '"') kept += ch;
  return kept;
}

// The level of twelve quoted lines in the form the editor can change: a row
// of 20 characters (cut, or filled with holes) and parameters of a style
// digit, a space and two time digits (what cannot be read is "0" and "30").
// A good level comes through unchanged; the reader's messages still say
// what was wrong with a faulty one.
LevelText TextOf(const QuotedLine* group, const std::string_view text) {
  LevelText level;
  level.Name = LineText(group[0], text);
  const std::string p = LineText(group[1], text);
  const bool timeRead = p.size() == 4 && IsDigit(p[2]) && IsDigit(p[3]);
  level.Params = {!p.empty() && IsDigit(p[0]) ? p[0] : '0', ' ', timeRead ? p[2] : '3',
                  timeRead ? p[3] : '0'};
  for (size_t r = 0; r < level.Rows.size(); ++r) {
    level.Rows[r] = LineText(group[2 + r], text);
    level.Rows[r].resize(static_cast<size_t>(RowLength), ' ');
  }
  return level;
}

// Where the header ends in the text before the first level: at the last blank
// line, which sets the pack's own comments apart from those of its first
// level. Without a blank line every comment there is the header's.
size_t SplitHeader(std::string_view before) {
  size_t split = before.size();
  bool blankBefore = false;  // the line before this one was blank
  size_t pos = 0;
  while (pos < before.size()) {
    const size_t start = pos;
    const bool blank = Trim(NextPackLine(before, pos)).empty();
    if (blank && !blankBefore) split = start;
    blankBefore = blank;
  }
  return split;
}

// The header of a new pack: what its lines mean, for whoever opens it in a
// text editor.
std::string GenericHeader(size_t levelCount) {
  return "# Glimdra II level pack, " + std::to_string(levelCount) + (levelCount == 1 ? " level" : " levels") +
         ".\n"
         "# Each level: its name, \"STYLE LIMIT\" (floor style 0-9, seconds 01-99), then ten rows of\n"
         "# two letters a cell: floor (space hole, R floor, J jump, L lift, F rotor, S switch,\n"
         "# O portal, H crumbling, I invisible, G gap, B bridge, E exit), then item (space none,\n"
         "# h heart, k key, c clock, p friend, 1 and 2 treasures, b the start cell).\n";
}

}  // namespace

bool PackReadResult::Ok() const { return !Levels.empty() && Errors == 0; }

std::string PackReadResult::Report(const std::string& fileName) const {
  std::string report;
  size_t size = 0;
  for (const PackMessage& m : Messages) size += fileName.size() + m.Text.size() + 24;
  report.reserve(size);
  for (const PackMessage& m : Messages) {
    report += fileName;
    report += ':';
    report += Decimal(m.Line);
    report += m.Error ? ": " : ": warning: ";
    report += m.Text;
    report += '\n';
  }
  const int64_t more = int64_t{Errors} + Warnings - static_cast<int64_t>(Messages.size());
  if (more > 0) {
    report += fileName;
    report += ": ... and ";
    report += Decimal(more);
    report += " more\n";
  }
  return report;
}

std::vector<PackMessage> CheckLevelText(const LevelText& level, int32_t levelNo,
                                        const std::array<int32_t, 12>& lines) {
  MessageList messages(SIZE_MAX);
  CheckLevel(ViewOf(level), levelNo, lines, messages);
  return messages.Take();
}

PackReadResult ReadLevelPack(const std::string& input, bool keepFaultyLevels) {
  // A pack full of unknown letters must not push its errors out of sight:
  // the report is cut short, the count of errors never is.
  MessageList messages(MaxMessages);
  const std::string_view text(input);
  int32_t notTextLine = 0;
  const std::string notText = NotTextReason(text, notTextLine);
  if (!notText.empty()) {
    messages.Add(notTextLine, true, [&] { return notText; });
    PackReadResult result;
    result.Errors = messages.Errors();
    result.Messages = messages.Take();
    return result;
  }
  std::vector<QuotedLine> quoted;
  // Room for every line at once, instead of copying the list as it grows
  // (lines that end in a lone CR are not counted: such packs are rare).
  quoted.reserve(CountLineEnds(text) + 1);
  size_t pos = ByteOrderMarkSize(text);
  int32_t lineNo = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    const std::string_view line = NextPackLine(text, pos);
    ++lineNo;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    QuotedLine q;
    q.Line = lineNo;
    q.Start = start;
    q.End = pos;
    q.QuoteStart = static_cast<size_t>(trimmed.data() - text.data());
    q.QuoteEnd = q.QuoteStart + trimmed.size();
    if (trimmed.size() < 2 || trimmed.front() != '"' || trimmed.back() != '"') {
      messages.Add(lineNo, true, [] { return std::string("expected a text between double quotes"); });
      q.Usable = false;
    } else {
      q.Text = trimmed.substr(1, trimmed.size() - 2);
      if (q.Text.find('"') != std::string_view::npos) {
        messages.Add(lineNo, true, [] { return std::string("a double quote inside the text"); });
        q.Usable = false;
      }
    }
    quoted.push_back(q);
  }

  const size_t complete = quoted.size() / LinesPerLevel;
  const size_t left = quoted.size() % LinesPerLevel;
  if (quoted.empty())
    messages.Add(lineNo > 0 ? lineNo : 1, true,
                 [] { return std::string("no levels: a pack holds 1 to 99"); });
  if (complete + (left > 0 ? 1 : 0) > static_cast<size_t>(MaxPackLevels)) {
    messages.Add(quoted[MaxPackLevels * LinesPerLevel].Line, true,
                 [] { return std::string("more than 99 levels: a pack holds 1 to 99"); });
  }
  if (left > 0 && complete < static_cast<size_t>(MaxPackLevels)) {
    messages.Add(quoted[complete * LinesPerLevel].Line, true, [&] {
      return Cat({"level ", Decimal(static_cast<int64_t>(complete + 1)), " is incomplete: ",
                  Decimal(static_cast<int64_t>(left)), " of its 12 lines (name, parameters, ten rows)"});
    });
  }

  const size_t kept = std::min(complete, static_cast<size_t>(MaxPackLevels));
  for (size_t n = 0; n < kept; ++n) {
    const QuotedLine* group = &quoted[n * LinesPerLevel];
    std::array<int32_t, 12> lines{};
    bool usable = true;
    for (size_t i = 0; i < LinesPerLevel; ++i) {
      lines[i] = group[i].Line;
      usable = usable && group[i].Usable;
    }
    // A line already reported would only be reported again in other words.
    if (usable) CheckLevel(ViewOf(group), static_cast<int32_t>(n + 1), lines, messages);
  }
  PackReadResult result;
  result.Errors = messages.Errors();
  result.Warnings = messages.Warnings();
  result.Messages = messages.Take();
  // Only errors inside levels leave them to be mended: a missing or extra
  // line moves every level after it, so such a pack has no levels to trust.
  const bool split = !quoted.empty() && left == 0 && complete <= static_cast<size_t>(MaxPackLevels);
  if (result.Errors == 0 || (keepFaultyLevels && split)) {
    result.Levels.resize(kept);
    size_t previousEnd = SplitHeader(text.substr(0, quoted[0].Start));
    result.Frame.Header = text.substr(0, previousEnd);
    for (size_t n = 0; n < kept; ++n) {
      LevelText& level = result.Levels[n];
      const QuotedLine* group = &quoted[n * LinesPerLevel];
      level = TextOf(group, text);
      level.Before = text.substr(previousEnd, group[0].Start - previousEnd);
      level.Layout.emplace();
      for (size_t i = 0; i < LinesPerLevel; ++i) {
        const size_t from = i == 0 ? group[0].Start : group[i - 1].End;
        (*level.Layout)[i].Before = text.substr(from, group[i].QuoteStart - from);
        (*level.Layout)[i].After = text.substr(group[i].QuoteEnd, group[i].End - group[i].QuoteEnd);
      }
      previousEnd = group[LinesPerLevel - 1].End;
    }
    result.Frame.Footer = text.substr(previousEnd);
    const std::string_view firstEnd = text.substr(quoted[0].QuoteEnd, quoted[0].End - quoted[0].QuoteEnd);
    for (const char* end : {"\r\n", "\n", "\r"}) {
      const size_t size = std::strlen(end);
      if (firstEnd.size() >= size && firstEnd.substr(firstEnd.size() - size) == end) {
        result.Frame.LineEnd = end;
        break;
      }
    }
  }
  return result;
}

std::string WriteLevelPack(const std::vector<LevelText>& levels, const PackFrame* frame) {
  std::string text = frame ? frame->Header : GenericHeader(levels.size());
  // Each line appended in place: a pack of many levels would otherwise make
  // two passing strings of every line.
  const std::string_view end = frame ? std::string_view(frame->LineEnd) : "\n";
  // A level that was last in a file without a final line end may since have
  // moved: whatever follows it starts on a line of its own.
  const size_t mark = ByteOrderMarkSize(text);  // a header may be no more than the mark
  auto endLine = [&text, end, mark] {
    if (text.size() > mark && text.back() != '\n' && text.back() != '\r') text.append(end);
  };
  for (size_t n = 0; n < levels.size(); ++n) {
    const LevelText& level = levels[n];
    endLine();
    if (level.Before)
      text += *level.Before;
    else
      text.append(end).append("# Level ").append(std::to_string(n + 1)).append(end);
    for (size_t i = 0; i < LinesPerLevel; ++i) {
      const std::string& line = i == 0 ? level.Name : i == 1 ? level.Params : level.Rows[i - 2];
      if (i > 0) endLine();
      if (level.Layout) text += (*level.Layout)[i].Before;
      text.append(1, '"').append(line).append(1, '"');
      if (level.Layout)
        text += (*level.Layout)[i].After;
      else
        text.append(end);
    }
  }
  if (frame && !frame->Footer.empty()) {
    endLine();
    text += frame->Footer;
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
