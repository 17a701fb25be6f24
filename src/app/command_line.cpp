/*
 * Turns the argument list into a CommandLine and prints the help, both driven by one static table.
 * The parser splits an argument into name and value, looks the name up, and lets the entry's own
 * function check the value and store it. It stops at the first fault with one line of error text,
 * and rules about options that exclude each other are checked once all arguments are read. Only
 * the result is filled in here; acting on it, even on --help, is left to the caller.
 */
#include "app/command_line.h"

#include "base/text_parse.h"

namespace glimdra {

namespace {

// Value decides both the parsing and the help: non-null makes the parser demand a value, null
// makes it refuse one. Apply is a plain function pointer, so the lambdas in the table cannot
// capture anything.
struct Option {
  const char* Name;
  const char* Value;  // the value's name in the help, nullptr for a switch
  const char* Help;
  // Takes the value (empty for a switch); false with `why` for a bad value.
  bool (*Apply)(CommandLine& line, const std::string& value, std::string& why);
};

// Catches "--data=" and an empty argument, which the parser itself lets through as a value.
bool NotEmpty(const std::string& value, std::string& why) {
  if (!value.empty()) return true;
  why = "needs a file or folder name";
  return false;
}

// Table order is the order of the help and of OptionNames. A repeated option overwrites its
// earlier value.
const Option Options[] = {
    {"--help", nullptr, "show this help and exit",
     [](CommandLine& line, const std::string&, std::string&) { return line.Help = true; }},
    {"--version", nullptr, "show the program's version and exit",
     [](CommandLine& line, const std::string&, std::string&) { return line.Version = true; }},
    {"--fullscreen", nullptr, "start in full screen",
     [](CommandLine& line, const std::string&, std::string&) {
       line.FullScreen = true;
       return true;
     }},
    {"--window", nullptr, "start in a window",
     [](CommandLine& line, const std::string&, std::string&) {
       line.FullScreen = false;
       return true;
     }},
    {"--scale", "N", "show the picture N times its size (1 to 16)",
     [](CommandLine& line, const std::string& value, std::string& why) {
       int32_t scale = 0;
       // The bound comes from MaximumScale, but the 16 in the help and in the message is written
       // out, so all three must change together.
       if (!ParseInteger(value, scale, 1, MaximumScale)) {
         why = "needs a whole number from 1 to 16, not '" + value + "'";
         return false;
       }
       line.Scale = scale;
       return true;
     }},
    {"--data", "DIR", "read the artwork and keep the settings in DIR/DATA",
     [](CommandLine& line, const std::string& value, std::string& why) {
       line.DataFolder = value;
       return NotEmpty(value, why);
     }},
    {"--record", "FILE", "record this run into FILE",
     [](CommandLine& line, const std::string& value, std::string& why) {
       line.RecordFile = value;
       return NotEmpty(value, why);
     }},
    {"--play", "FILE", "play the run recorded in FILE (Escape stops)",
     [](CommandLine& line, const std::string& value, std::string& why) {
       line.PlayFile = value;
       return NotEmpty(value, why);
     }},
    {"--levels", "FILE", "play the level pack in FILE instead of the nine levels",
     [](CommandLine& line, const std::string& value, std::string& why) {
       line.LevelsFile = value;
       return NotEmpty(value, why);
     }},
    {"--edit", "FILE", "edit the level pack in FILE (a new file starts empty)",
     [](CommandLine& line, const std::string& value, std::string& why) {
       line.EditFile = value;
       return NotEmpty(value, why);
     }},
};

const Option* FindOption(const std::string& name) {
  for (const Option& option : Options)
    if (name == option.Name) return &option;
  return nullptr;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string& error) {
  line = CommandLine{};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument shorter than two characters, even an empty one, compares unequal and ends here
    // too, as does "-h".
    if (arg.compare(0, 2, "--") != 0) {
      error = "unexpected argument '" + arg + "' (try --help)";
      return false;
    }
    // Only the first '=' splits, so "--data=a=b" gives the value "a=b". Without one, equals is
    // npos and substr takes the whole argument.
    const size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) {
      error = "unknown option '" + name + "' (try --help)";
      return false;
    }
    std::string value;
    if (option->Value) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, even with leading dashes, and the
        // increment keeps the loop from reading it again as an option.
        value = args[++i];
      } else {
        error = std::string(option->Name) + " needs a value " + option->Value;
        return false;
      }
    } else if (equals != std::string::npos) {
      error = std::string(option->Name) + " takes no value";
      return false;
    }
    std::string why;
    if (!option->Apply(line, value, why)) {
      error = std::string(option->Name) + ' ' + why;
      return false;
    }
  }
  // An empty string can stand for "not given" because NotEmpty has refused empty names. Checking
  // after the loop makes the order of the options irrelevant.
  if (!line.RecordFile.empty() && !line.PlayFile.empty()) {
    error = "--record and --play cannot be used together";
    return false;
  }
  if (!line.EditFile.empty() &&
      (!line.LevelsFile.empty() || !line.RecordFile.empty() || !line.PlayFile.empty())) {
    error = "--edit cannot be used with --levels, --record or --play";
    return false;
  }
  return true;
}

std::string UsageText() {
  std::string text = "Usage: glimdra [OPTION]...\nGlimdra II, an isometric arcade maze game.\n\n";
  for (const Option& option : Options) {
    std::string left =
        std::string("  ") + option.Name + (option.Value ? std::string(" ") + option.Value : "");
    // Pads to a common column: "  --scale N" has 11 characters and gets 7 spaces. Longer text is
    // never cut, it just pushes its help to the right.
    if (left.size() < 18) left.resize(18, ' ');
    text += left + ' ' + option.Help + '\n';
  }
  text +=
      "\nRemembered options (window scale and full screen, sound volume, extra keys)\n"
      "live in $XDG_CONFIG_HOME/glimdra/glimdra.ini; options given here hold for\n"
      "this run only. See glimdra(6).\n";
  return text;
}

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const Option& option : Options) names.emplace_back(option.Name);
  return names;
}

}  // namespace glimdra
