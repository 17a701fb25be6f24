#include "app/options_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace glimdra {
namespace {

// A file as a player might leave it: comments, a section of a later
// version, an unknown key, damaged lines and a key bound twice.
const char* const PlayerFile =
    "; my settings\n"
    "[window]\n"
    "scale = 3\n"
    "fullscreen = yes\n"
    "shader = crt\n"
    "\n"
    "[sound]\n"
    "volume = 140\n"
    "volume=  35 \n"
    "music = off\n"
    "[keys]\n"
    "left = A\n"
    "right = D\n"
    "up\n"
    "down = Keypad 2\n"
    "jump = Space\n"
    "pause =\n"
    "end = Escape\n"
    "[mods\n"
    "[network]\n"
    "server = example.org\n";

TEST(OptionsFileTest, ReadsWhatItKnowsAndReportsDamagedLines) {
  std::vector<std::string> problems;
  const PlayerOptions options = ReadOptionsText(PlayerFile, problems);
  EXPECT_EQ(options.Scale, 3);
  EXPECT_EQ(options.FullScreen, true);
  EXPECT_EQ(options.Volume, 35);  // the damaged 140 is skipped, the later line applies
  ASSERT_EQ(options.Keys.size(), 4u);
  EXPECT_EQ(options.Keys[0].GameKey, "left");
  EXPECT_EQ(options.Keys[0].KeyName, "A");
  EXPECT_EQ(options.Keys[2].KeyName, "Keypad 2");  // names may hold spaces
  EXPECT_EQ(options.Keys[2].Line, 15);
  EXPECT_EQ(options.Keys[3].GameKey, "end");
  // One line each for the bad volume, the line without '=', the empty key
  // and the unclosed section; unknown sections and keys are not damage.
  ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
  EXPECT_EQ(problems[0].rfind("line 8: ", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1].rfind("line 14: ", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2].rfind("line 17: ", 0), 0u) << problems[2];
  EXPECT_EQ(problems[3].rfind("line 19: ", 0), 0u) << problems[3];
  for (const std::string& problem : problems) EXPECT_EQ(problem.find('\n'), std::string::npos);
}

TEST(OptionsFileTest, BadValuesAreSkipped) {
  const char* const lines[] = {"scale = 0",           "scale = 17",         "scale = two", "scale = -2",
                               "scale = 99999999999", "fullscreen = maybe", "scale = 2 3"};
  for (const char* line : lines) {
    std::vector<std::string> problems;
    const PlayerOptions options = ReadOptionsText(std::string("[window]\n") + line + "\n", problems);
    EXPECT_FALSE(options.Scale.has_value()) << line;
    EXPECT_FALSE(options.FullScreen.has_value()) << line;
    EXPECT_EQ(problems.size(), 1u) << line;
  }
}

// Players write "[Window]" and "FullScreen = Yes"; the file keeps their
// case, the reader and the writer do not mind it.
TEST(OptionsFileTest, NamesAndSwitchesIgnoreCase) {
  const std::string text =
      "[ Window ]\nScale = 3\nFULLSCREEN = Yes\n[SOUND]\nVolume = 20\n[Keys]\nLeft = A\nEND =\n";
  std::vector<std::string> problems;
  const PlayerOptions options = ReadOptionsText(text, problems);
  EXPECT_EQ(options.Scale, 3);
  EXPECT_EQ(options.FullScreen, true);
  EXPECT_EQ(options.Volume, 20);
  ASSERT_EQ(options.Keys.size(), 1u);
  EXPECT_EQ(options.Keys[0].GameKey, "left");
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "line 8: end needs a key name; the line is skipped");

  std::string expected = text;
  expected.replace(expected.find("Scale = 3"), 9, "scale = 2");
  EXPECT_EQ(SetOptionInText(text, "window", "scale", "2"), expected);
  // A word that only starts like a known one is not it, and is named as the
  // slip it likely is.
  problems.clear();
  EXPECT_FALSE(ReadOptionsText("[windows]\nscale = 0\n[window]\nfullscreen = yess\n", problems).Scale);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0],
            "line 1: [windows]: did you mean [window]? (no such section; its lines are ignored)");
}

TEST(OptionsFileTest, SettingAnOptionKeepsEveryOtherLine) {
  std::string text = SetOptionInText(PlayerFile, "window", "scale", "2");
  text = SetOptionInText(text, "window", "fullscreen", "false");
  // Only the two lines changed, in place.
  std::string expected = PlayerFile;
  expected.replace(expected.find("scale = 3"), 9, "scale = 2");
  expected.replace(expected.find("fullscreen = yes"), 16, "fullscreen = false");
  EXPECT_EQ(text, expected);

  std::vector<std::string> problems;
  const PlayerOptions options = ReadOptionsText(text, problems);
  EXPECT_EQ(options.Scale, 2);
  EXPECT_EQ(options.FullScreen, false);
  EXPECT_EQ(options.Volume, 35);
  EXPECT_EQ(options.Keys.size(), 4u);
  EXPECT_EQ(problems.size(), 4u);  // the damaged lines are kept as the player wrote them
}

TEST(OptionsFileTest, AMissingKeyOrSectionIsAdded) {
  EXPECT_EQ(SetOptionInText("", "window", "scale", "2"), "[window]\nscale = 2\n");
  EXPECT_EQ(SetOptionInText("[keys]\nleft = A\n", "window", "fullscreen", "true"),
            "[keys]\nleft = A\n\n[window]\nfullscreen = true\n");
  // Into the section, after its last setting and before what follows it.
  EXPECT_EQ(SetOptionInText("[window]\nfullscreen = true\n\n[keys]\nleft = A\n", "window", "scale", "4"),
            "[window]\nfullscreen = true\nscale = 4\n\n[keys]\nleft = A\n");
  // A key of the same name in another section is not the one meant.
  EXPECT_EQ(SetOptionInText("[other]\nscale = 9\n[window]\n", "window", "scale", "1"),
            "[other]\nscale = 9\n[window]\nscale = 1\n");
}

// A file saved by an editor that starts it with a byte order mark, or ends its
// lines with CR LF, keeps those bytes; the mark once hid the first section,
// which was then added a second time.
TEST(OptionsFileTest, AByteOrderMarkAndCrLfLineEndsAreKept) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string text, section, key, value, expected;
  } cases[] = {
      {"mark, key replaced", bom + "[window]\nscale = 3\n", "window", "scale", "2",
       bom + "[window]\nscale = 2\n"},
      {"mark, key added", bom + "[window]\nscale = 3\n", "window", "fullscreen", "true",
       bom + "[window]\nscale = 3\nfullscreen = true\n"},
      {"mark, section added", bom + "[sound]\nvolume = 5\n", "window", "scale", "2",
       bom + "[sound]\nvolume = 5\n\n[window]\nscale = 2\n"},
      {"CR LF, key replaced", "[window]\r\nscale = 3\r\nfullscreen = no\r\n", "window", "scale", "4",
       "[window]\r\nscale = 4\r\nfullscreen = no\r\n"},
      {"CR LF, key added", "[window]\r\nscale = 3\r\n", "window", "fullscreen", "true",
       "[window]\r\nscale = 3\r\nfullscreen = true\r\n"},
      {"CR LF, section added", "[sound]\r\nvolume = 5\r\n", "window", "scale", "2",
       "[sound]\r\nvolume = 5\r\n\r\n[window]\r\nscale = 2\r\n"},
      {"mark and CR LF", bom + "[window]\r\nscale = 3\r\n", "window", "scale", "1",
       bom + "[window]\r\nscale = 1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = SetOptionInText(c.text, c.section, c.key, c.value);
    EXPECT_EQ(text, c.expected);
    std::vector<std::string> problems;
    const PlayerOptions before = ReadOptionsText(c.text, problems);
    const PlayerOptions after = ReadOptionsText(text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The first section is read, before and after, and the new value with it.
    EXPECT_TRUE(before.Scale || before.Volume);
    if (c.key == "scale")
      EXPECT_EQ(after.Scale, std::stoi(c.value));
    else
      EXPECT_EQ(after.FullScreen, true);
  }
  std::vector<std::string> problems;
  EXPECT_EQ(ReadOptionsText(bom + "[window]\nscale = 7\n", problems).Scale, 7);
  EXPECT_TRUE(problems.empty());
}

// Old Mac editors end lines with a lone CR; Windows ones with CR LF; a file
// edited with both has some of each. Every style reads the same, and a
// rewrite keeps each line's own end.
TEST(OptionsFileTest, EveryLineEndIsReadAndKept) {
  const std::string lines[] = {"[window]",           "scale = 3", "; a comment",
                               "fullscreen = maybe", "[sound]",   "volume = 7"};
  struct Style {
    const char* what;
    std::vector<std::string> ends;  // one for each line, the last may be ""
    std::string first;              // the first line's own end
    int damagedLine;                // the number of the fullscreen line
  };
  const Style styles[] = {
      {"LF", {"\n", "\n", "\n", "\n", "\n", "\n"}, "\n", 4},
      {"CR LF", {"\r\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}, "\r\n", 4},
      {"CR alone", {"\r", "\r", "\r", "\r", "\r", "\r"}, "\r", 4},
      {"CR alone, no final end", {"\r", "\r", "\r", "\r", "\r", ""}, "\r", 4},
      {"mixed", {"\r", "\n", "\r\n", "\r", "\r\n", "\n"}, "\r", 4},
      // Blank lines: CR then CR, CR then CR LF, LF then CR.
      {"blank lines of every end", {"\r\r", "\r\r\n", "\n\r", "\r", "\r\r", "\r"}, "\r", 7},
  };
  for (const Style& style : styles) {
    SCOPED_TRACE(style.what);
    std::string text;
    for (size_t i = 0; i < std::size(lines); ++i) text += lines[i] + style.ends[i];
    std::vector<std::string> problems;
    const PlayerOptions options = ReadOptionsText(text, problems);
    EXPECT_EQ(options.Scale, 3);
    EXPECT_EQ(options.Volume, 7);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    // The damaged line is named by its number, blank lines counted.
    EXPECT_EQ(problems[0].rfind("line " + std::to_string(style.damagedLine) + ": fullscreen", 0), 0u)
        << problems[0];

    // Replacing a line keeps its end and every other line's; the lines added
    // take the first line's end.
    std::string expected = text;
    expected.replace(expected.find("scale = 3"), 9, "scale = 2");
    EXPECT_EQ(SetOptionInText(text, "window", "scale", "2"), expected);
    const std::string& first = style.first;
    const std::string added = SetOptionInText(text, "keys", "left", "A");
    const std::string lastEnd = style.ends.back().empty() ? first : "";
    EXPECT_EQ(added, text + lastEnd + first + "[keys]" + first + "left = A" + first);
    EXPECT_EQ(ReadOptionsText(added, problems).Keys.size(), 1u);
  }
}

// A comment may end an options line; the value is what comes before it, and
// a rewrite of the value keeps the comment where it was.
TEST(OptionsFileTest, CommentsAtTheEndsOfLinesAreReadPastAndKept) {
  struct Case {
    const char* text;
    std::optional<int32_t> scale;
    std::optional<bool> fullScreen;
    const char* key;  // the key name the [keys] line gives, or nullptr
  };
  const Case cases[] = {
      {"[window]\nscale = 3 ; a bigger window\n", 3, {}, nullptr},
      {"[window]\nscale = 3\t# tab then hash\n", 3, {}, nullptr},
      {"[window] ; the window's own\nfullscreen = yes ;\n", {}, true, nullptr},
      {"[keys]\nleft = Keypad 4 ; the left of the keypad\n", {}, {}, "Keypad 4"},
      // The key named ';' or '#' is the value when it comes first.
      {"[keys]\npause = ;\n", {}, {}, ";"},
      {"[keys]\npause = # ; the hash key\n", {}, {}, "#"},
      // Without a space before it, the sign is part of the value.
      {"[keys]\nleft = A;B\n", {}, {}, "A;B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> problems;
    const PlayerOptions options = ReadOptionsText(c.text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(options.Scale, c.scale);
    EXPECT_EQ(options.FullScreen, c.fullScreen);
    if (c.key) {
      ASSERT_EQ(options.Keys.size(), 1u);
      EXPECT_EQ(options.Keys[0].KeyName, c.key);
    }
  }
  std::vector<std::string> problems;
  EXPECT_FALSE(ReadOptionsText("[window]\nscale = 3;4\n", problems).Scale);
  EXPECT_EQ(problems.size(), 1u);

  const struct {
    std::string text, expected;
  } rewrites[] = {
      {"[window]\nscale = 3   ; big\n", "[window]\nscale = 2   ; big\n"},
      {"[window]\r\nScale=3 # note\r\n", "[window]\r\nscale = 2 # note\r\n"},
      {"[window] ; mine\rscale = 16\t; all of it\r", "[window] ; mine\rscale = 2\t; all of it\r"},
  };
  for (const auto& r : rewrites)
    EXPECT_EQ(SetOptionInText(r.text, "window", "scale", "2"), r.expected) << r.text;
  // A section header with a comment is still the section, not added again.
  EXPECT_EQ(SetOptionInText("[window] ; mine\n", "window", "scale", "2"), "[window] ; mine\nscale = 2\n");
}

// A slip in a key or section name is told with the name meant; a name far
// from every known one (a later version's, the player's own) is kept
// without a word, as before.
TEST(OptionsFileTest, UnknownNamesAreToldWithTheNearestKnownOne) {
  struct Case {
    const char* text;
    const char* problem;  // "" when nothing is told
  };
  const Case cases[] = {
      {"[keys]\nlft = A\n", "line 2: lft: did you mean left? (no such key in [keys]; the line is ignored)"},
      {"[Keys]\nRihgt = D\n",
       "line 2: Rihgt: did you mean right? (no such key in [keys]; the line is ignored)"},
      {"[keys]\npuase = Space\n",
       "line 2: puase: did you mean pause? (no such key in [keys]; the line is ignored)"},
      {"[window]\nsclae = 2\n",
       "line 2: sclae: did you mean scale? (no such key in [window]; the line is ignored)"},
      {"[window]\nfulscreen = yes\n",
       "line 2: fulscreen: did you mean fullscreen? (no such key in [window]; the line is ignored)"},
      {"[sound]\nvolum = 3\n",
       "line 2: volum: did you mean volume? (no such key in [sound]; the line is ignored)"},
      {"[wndow]\nscale = 2\n",
       "line 1: [wndow]: did you mean [window]? (no such section; its lines are ignored)"},
      {"[ sond ]\nvolume = 2\n",
       "line 1: [sond]: did you mean [sound]? (no such section; its lines are ignored)"},
      {"[key]\nleft = A\n", "line 1: [key]: did you mean [keys]? (no such section; its lines are ignored)"},
      {"[keys]\nscale = 2\n", "line 2: scale: a key of [window], not of [keys]; the line is ignored"},
      {"volume = 5\n[sound]\n", "line 1: volume: a key of [sound], not in any section; the line is ignored"},
      {"[window]\nshader = crt\n", ""},
      {"[keys]\njump = Space\n", ""},
      {"[network]\nserver = example.org\nlft = A\n", ""},
      {"[window]\nscaleeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee = 2\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> problems;
    const PlayerOptions options = ReadOptionsText(c.text, problems);
    if (*c.problem) {
      ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
      EXPECT_EQ(problems[0], c.problem);
    } else {
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // Nothing told or not, an unknown name sets nothing.
    EXPECT_FALSE(options.Scale || options.FullScreen || options.Volume || !options.Keys.empty());
  }
}

// The text of the options file at `path`, which must be readable.
std::string OptionsText(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(ReadOptionsFile(path, text, error)) << error;
  return text;
}

TEST(OptionsFileTest, RememberedOptionsAreWrittenAtomicallyIntoANewFolder) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "/config/glimdra/glimdra.ini";
  std::string error;
  ASSERT_TRUE(RememberOption(path, "window", "scale", "2", error)) << error;
  ASSERT_TRUE(RememberOption(path, "window", "fullscreen", "true", error)) << error;
  EXPECT_EQ(OptionsText(path), "[window]\nscale = 2\nfullscreen = true\n");
  // Nothing but the file is left in its folder.
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/config/glimdra")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
  // A folder that cannot be written keeps its file as it was. (Windows
  // folders have no such permission to take away.)
#ifndef _WIN32
  if (geteuid() != 0) {
    chmod((folder.Path() + "/config/glimdra").c_str(), 0500);
    EXPECT_FALSE(RememberOption(path, "window", "scale", "3", error));
    chmod((folder.Path() + "/config/glimdra").c_str(), 0700);
    EXPECT_EQ(OptionsText(path), "[window]\nscale = 2\nfullscreen = true\n");
  }
#endif
}

TEST(OptionsFileTest, AFileThatCannotBeReadIsToldAndNeverRewritten) {
  testing::TempFolder folder;
  const std::string missing = folder.Path() + "/none.ini";
  std::string text = "stale", error;
  EXPECT_TRUE(ReadOptionsFile(missing, text, error)) << error;  // a first start: nothing to read yet
  EXPECT_EQ(text, "");

  // A folder where the file should be stands for any file that is there but
  // cannot be read (the tests may run as root, whom no permission stops).
  const std::string blocked = folder.Path() + "/blocked.ini";
  std::filesystem::create_directories(blocked + "/kept");
  EXPECT_FALSE(ReadOptionsFile(blocked, text, error));
  const std::string told = error;
  EXPECT_EQ(told.rfind("cannot read '" + blocked + "': ", 0), 0u) << told;
#ifndef _WIN32
  EXPECT_EQ(told, "cannot read '" + blocked + "': Is a directory");
#endif
  error.clear();
  EXPECT_FALSE(RememberOption(blocked, "window", "scale", "2", error));
  EXPECT_EQ(error, told);
  EXPECT_TRUE(std::filesystem::is_directory(blocked + "/kept"));

  // The file's folder cannot be made where a file has its name.
  folder.WriteFile("config", {'x'});
  EXPECT_FALSE(RememberOption(folder.Path() + "/config/glimdra/glimdra.ini", "window", "scale", "2", error));
  EXPECT_EQ(error, "cannot make the folder '" + folder.Path() + "/config': File exists");
}

}  // namespace
}  // namespace glimdra
