#include "platform/run_program.h"

namespace glimdra {

std::string QuoteWindowsArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: there each must be doubled, and
    // the quote itself escaped.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // The closing quote must stay a quote.
  quoted.append(2 * backslashes, '\\');
  quoted += '"';
  return quoted;
}

std::string WindowsCommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  // The program's own name ends at the next quote and cannot escape one.
  std::string line = "\"" + program + "\"";
  for (const std::string& argument : arguments) line += " " + QuoteWindowsArgument(argument);
  return line;
}

}  // namespace glimdra
