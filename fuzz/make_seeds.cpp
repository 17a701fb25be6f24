// glimdra-fuzz-seeds KIND MAX_LEN BUILD_DIR SOURCE_DIR OUT_DIR: writes the
// seed inputs of one kind into OUT_DIR, made from the build's generated data
// (BUILD_DIR/DATA) and the source's replay scripts, each at most MAX_LEN
// bytes. A fuzz target names its kind where it is registered.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/recorded_run.h"
#include "fuzz_machine.h"
#include "gamedata/settings.h"
#include "gfx/sheet_codec.h"
#include "miniature_bank.h"
#include "scratch_folder.h"
#include "sound/sound.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Request {
  size_t maxLen;
  fs::path data;    // BUILD_DIR/DATA
  fs::path source;  // the source tree
  fs::path out;
};

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteSeed(const Request& r, const std::string& name, const Bytes& bytes) {
  if (bytes.empty() || bytes.size() > r.maxLen) return;
  std::ofstream(r.out / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int32_t TrailerValue(const Bytes& file, size_t fromEnd) {
  const uint8_t* p = file.data() + file.size() - fromEnd;
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// An 8-bit bottom-up BMP without a palette (the readers ignore it): the
// smallest front a sheet file can have.
Bytes CompactBmp(const glimdra::Surface& picture) {
  using glimdra::fuzzing::PutLe;
  const uint32_t stride = (static_cast<uint32_t>(picture.Width) + 3) / 4 * 4;
  const uint32_t image = stride * static_cast<uint32_t>(picture.Height);
  Bytes out = {'B', 'M'};
  PutLe(out, 54 + image, 4);
  PutLe(out, 0, 4);
  PutLe(out, 54, 4);  // the pixels follow the headers at once
  PutLe(out, 40, 4);
  PutLe(out, static_cast<uint32_t>(picture.Width), 4);
  PutLe(out, static_cast<uint32_t>(picture.Height), 4);
  PutLe(out, 1, 2);
  PutLe(out, 8, 2);
  PutLe(out, 0, 4);
  PutLe(out, image, 4);
  for (int i = 0; i < 4; ++i) PutLe(out, 0, 4);
  for (int32_t y = picture.Height - 1; y >= 0; --y) {
    out.insert(out.end(), picture.Row(y), picture.Row(y) + picture.Width);
    out.insert(out.end(), stride - static_cast<uint32_t>(picture.Width), 0);
  }
  return out;
}

// A sheet file cut to its top rows: whole frames where one fits, else part
// of the first. Rows keep their run marks, so a coded sheet stays valid.
Bytes CropSheet(const Bytes& file, size_t maxLen) {
  glimdra::Surface stored;
  if (file.size() < 20 || !glimdra::ReadBmp8(file.data(), file.size() - 20, stored)) return {};
  glimdra::SheetTrailer trailer{TrailerValue(file, 20), TrailerValue(file, 16), TrailerValue(file, 12),
                                TrailerValue(file, 8), TrailerValue(file, 4)};
  const size_t stride = (static_cast<size_t>(stored.Width) + 3) / 4 * 4;
  const size_t overhead = 54 + 20;
  if (maxLen <= overhead || trailer.FrameHeight < 1) return {};
  const int32_t rowsThatFit = static_cast<int32_t>(std::min<size_t>((maxLen - overhead) / stride, INT32_MAX));
  if (rowsThatFit < 1) return {};
  const int32_t frames = std::min(trailer.Frames, rowsThatFit / trailer.FrameHeight);
  if (frames >= 1) {
    trailer.Frames = frames;
  } else {
    trailer.Frames = 1;
    trailer.FrameHeight = std::min(stored.Height, rowsThatFit);
  }
  glimdra::Surface top(stored.Width, trailer.Frames * trailer.FrameHeight);
  for (int32_t y = 0; y < top.Height; ++y) std::copy(stored.Row(y), stored.Row(y) + stored.Width, top.Row(y));
  Bytes out = CompactBmp(top);
  for (const int32_t v :
       {trailer.Frames, trailer.FrameWidth, trailer.FrameHeight, trailer.OffsetX, trailer.OffsetY})
    glimdra::fuzzing::PutLe(out, static_cast<uint32_t>(v), 4);
  return out;
}

void SheetSeeds(const Request& r, bool fontsOnly) {
  for (const auto& entry : fs::directory_iterator(r.data)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".cnz" && ext != ".bg") continue;
    if (fontsOnly && name.rfind("FNT", 0) != 0) continue;
    WriteSeed(r, name, CropSheet(ReadFile(entry.path()), r.maxLen));
  }
}

void SoundBankSeeds(const Request& r) {
  const Bytes bank = ReadFile(r.data / "one.sf");
  // Four bytes of sound a slot are enough for a reader.
  WriteSeed(r, "whole-bank.sf", glimdra::fuzzing::MiniatureBank(bank, glimdra::SoundSlotCount, 4));
  WriteSeed(r, "three-records.sf", glimdra::fuzzing::MiniatureBank(bank, 3, 4));
}

// Settings files as this build writes them, on the machine the settings
// fuzzers pretend to be: the defaults, and a table with a new winner not yet
// sorted into place.
void SettingsSeeds(const Request& r) {
  using namespace glimdra;
  fuzzing::EnterScratchFolder();
  fs::create_directory("DATA");
  fuzzing::PretendFuzzMachine();
  SetDefaultWinners();
  Sound.SoundOn = true;
  WriteSettings();
  WriteSeed(r, "defaults-sound-on.cfg", ReadFile("DATA/one.cfg"));
  Sound.SoundOn = false;
  Settings.WinnersTable[4].Name = "Zed 42";
  Settings.WinnersTable[WinnerEntries] = {"New One", 95000};
  WriteSettings();
  WriteSeed(r, "new-winner-sound-off.cfg", ReadFile("DATA/one.cfg"));
}

// Each script whole, or in pieces of whole lines where it is too long.
void ReplaySeeds(const Request& r) {
  for (const auto& entry : fs::directory_iterator(r.source / "tests" / "replays")) {
    if (entry.path().extension() != ".replay") continue;
    const Bytes script = ReadFile(entry.path());
    Bytes piece;
    int32_t pieces = 0;
    size_t start = 0;
    while (start < script.size()) {
      const auto newline = std::find(script.begin() + static_cast<std::ptrdiff_t>(start), script.end(), '\n');
      const size_t end = std::min(script.size(), static_cast<size_t>(newline - script.begin()) + 1);
      if (!piece.empty() && piece.size() + (end - start) > r.maxLen) {
        WriteSeed(r, entry.path().stem().string() + "-" + std::to_string(++pieces) + ".replay", piece);
        piece.clear();
      }
      piece.insert(piece.end(), script.begin() + static_cast<std::ptrdiff_t>(start),
                   script.begin() + static_cast<std::ptrdiff_t>(end));
      start = end;
    }
    WriteSeed(r, entry.path().stem().string() + "-" + std::to_string(++pieces) + ".replay", piece);
  }
}

// Every file of one extension in the given folders of the source, whole.
void SourceFiles(const Request& r, const std::string& extension, std::initializer_list<const char*> folders) {
  for (const char* folder : folders) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(r.source / folder, missing))
      if (entry.path().extension() == extension)
        WriteSeed(r, entry.path().filename().string(), ReadFile(entry.path()));
  }
}

// The options files of the source, and each again behind the mark that has
// fuzz_options_file grow it to just within and just past the size limit.
void OptionsSeeds(const Request& r) {
  SourceFiles(r, ".ini", {"tests/runs"});
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(r.source / "tests/runs", missing)) {
    if (entry.path().extension() != ".ini") continue;
    for (const auto& [name, mark] : {std::pair{"-within-limit", Bytes{0xff, 0x00, 0x00}},
                                     std::pair{"-past-limit", Bytes{0xff, 0x01, 0xff}}}) {
      Bytes seed = mark;
      const Bytes text = ReadFile(entry.path());
      seed.insert(seed.end(), text.begin(), text.end());
      WriteSeed(r, entry.path().stem().string() + name + ".ini", seed);
    }
  }
}

// The recorded runs as they are, and each again as a version 2 run played on
// the example pack, so that the pack lines of a run's header are seeded too.
void RunSeeds(const Request& r) {
  SourceFiles(r, ".run", {"tests/runs"});
  const Bytes packBytes = ReadFile(r.source / "docs/example-pack/two-islands.pack");
  const glimdra::RunPack pack{"two-islands.pack", std::string(packBytes.begin(), packBytes.end())};
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(r.source / "tests/runs", missing)) {
    if (entry.path().extension() != ".run") continue;
    const Bytes bytes = ReadFile(entry.path());
    glimdra::RecordedRun run;
    std::string error;
    if (!glimdra::ParseRecordedRun(std::string(bytes.begin(), bytes.end()), run, error)) continue;
    std::FILE* file = std::tmpfile();
    if (!file) continue;
    {
      glimdra::RunWriter writer(file, "the seed maker");
      writer.Begin(run.Seed, run.Settings, pack);
      for (const glimdra::RunInput& input : run.Inputs) writer.Input(input);
      if (run.HasSummary) writer.Finish(run.Firings, run.Summary);
    }
    Bytes written;
    std::rewind(file);
    for (int ch; (ch = std::fgetc(file)) != EOF;) written.push_back(static_cast<uint8_t>(ch));
    std::fclose(file);
    WriteSeed(r, entry.path().stem().string() + "-pack.run", written);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, std::function<void(const Request&)>> kinds = {
      {"sheets", [](const Request& r) { SheetSeeds(r, false); }},
      {"fonts", [](const Request& r) { SheetSeeds(r, true); }},
      {"sound-bank", SoundBankSeeds},
      {"settings", SettingsSeeds},
      {"replays", ReplaySeeds},
      {"level-packs",
       [](const Request& r) {
         SourceFiles(r, ".pack", {"tests/replays", "docs/example-pack", "bench"});
       }},
      {"runs", RunSeeds},
      {"options", OptionsSeeds},
  };
  if (argc != 6 || !kinds.count(argv[1])) {
    std::cerr << "usage: glimdra-fuzz-seeds KIND MAX_LEN BUILD_DIR SOURCE_DIR OUT_DIR; kinds:";
    for (const auto& kind : kinds) std::cerr << ' ' << kind.first;
    std::cerr << '\n';
    return 2;
  }
  const Request request{std::strtoull(argv[2], nullptr, 10), fs::absolute(fs::path(argv[3]) / "DATA"),
                        fs::absolute(argv[4]), fs::absolute(argv[5])};
  fs::create_directories(request.out);
  kinds.at(argv[1])(request);
  return 0;
}
