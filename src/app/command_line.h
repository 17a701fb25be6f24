// The program's command line, read before any window or sound is opened.
// Every option is one entry of a table (name, value, help, what it sets), so
// adding an option is adding an entry; --help is printed from that table.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimdra {

struct CommandLine {
  bool Help = false;
  bool Version = false;
  std::optional<bool> FullScreen;  // --fullscreen / --window, the last one wins
  std::optional<int32_t> Scale;
  std::string DataFolder;
  std::string RecordFile;
  std::string PlayFile;
  std::string LevelsFile;
  std::string EditFile;
};

constexpr int32_t MaximumScale = 16;

// Reads the arguments after the program's name. Options take their value as
// the next argument or after '=' (--scale 2, --scale=2). False with `error`
// (one line, naming the option or argument) for anything else.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error);

// The --help text, every option with its help line.
std::string UsageText();

// The names of all options ("--help", ...), for checks that the manual
// describes every one.
std::vector<std::string> OptionNames();

}  // namespace glimdra
