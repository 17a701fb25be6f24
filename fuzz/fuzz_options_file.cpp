// Feeds arbitrary text to the options file reader, and nothing more
// (rewriting the file is fuzz_options_rewrite's). Whatever the text, what it
// reads is in range and every key choice names the line it is on. The text
// goes through a real file and the file reader first: read back byte for
// byte while it is within the size limit, refused once it is past it. An
// input that starts with 0xff is grown with a comment to within a few
// hundred bytes of the limit, on either side as its next two bytes say, so
// that the limit itself is fuzzed too.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/options_file.h"
#include "scratch_folder.h"

namespace {

std::string FileText(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (size < 3 || data[0] != 0xff) return text;
  const size_t length = glimdra::MaxOptionsFileSize - 256 + ((data[1] << 8 | data[2]) % 512);
  text = text.substr(3) + "\n#";
  text.resize(length, '-');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = glimdra::fuzzing::MakeScratchFolder() + "/glimdra.ini";
  const std::string written = FileText(data, size);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << written;
  std::string text, error;
  const bool read = glimdra::ReadOptionsFile(path, text, error);
  if (read != (written.size() <= glimdra::MaxOptionsFileSize)) std::abort();
  if (!read) {
    if (error.find("larger than") == std::string::npos) std::abort();
    return 0;
  }
  if (text != written) std::abort();
  std::vector<std::string> problems;
  const glimdra::PlayerOptions options = glimdra::ReadOptionsText(text, problems);
  // Lines end at LF, CR LF or a lone CR: at most one problem for each.
  size_t lines = 1;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
  if (problems.size() > lines) std::abort();
  if (options.Scale && (*options.Scale < 1 || *options.Scale > 16)) std::abort();
  if (options.Volume && (*options.Volume < 0 || *options.Volume > 100)) std::abort();
  int32_t previous = 0;
  for (const glimdra::KeyChoice& choice : options.Keys) {
    if (choice.KeyName.empty() || choice.Line <= previous || static_cast<size_t>(choice.Line) > lines)
      std::abort();
    previous = choice.Line;
  }
  return 0;
}
