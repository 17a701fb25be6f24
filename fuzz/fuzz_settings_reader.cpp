// Feeds arbitrary bytes to the settings reader as DATA/one.cfg. The first
// byte chooses whether the tag record of this machine is spliced in, so the
// fuzzer also reaches the names and scores behind the tag test.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gamedata/machine_facts.h"
#include "gamedata/settings.h"
#include "scratch_folder.h"

namespace {

void Fail() { std::abort(); }

bool PrepareFolder() {
  // Every run rewrites the file: the scratch folder is memory-backed.
  glimdra::fuzzing::EnterScratchFolder();
  std::filesystem::create_directory("DATA");
  glimdra::MachineFacts facts;
  facts.PageSize = 4096;
  facts.Processors = 2;
  facts.CurrentDirectory = "/fuzz";
  glimdra::SetMachineFactsSource([facts] { return facts; });
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = PrepareFolder();
  (void)ready;
  if (size == 0) return 0;
  std::vector<uint8_t> file(data + 1, data + size);
  const std::string tag = glimdra::BuildMachineTag();
  if ((data[0] & 1) != 0 && file.size() >= 381 + 1 + tag.size()) {
    file[381] = static_cast<uint8_t>(tag.size());
    std::copy(tag.begin(), tag.end(), file.begin() + 382);
  }
  {
    std::ofstream out("DATA/one.cfg", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
  glimdra::ReadSettings();

  // Whatever was read, the table is in order, names are short and the file
  // written back has its fixed size.
  const auto& table = glimdra::Settings.WinnersTable;
  for (int32_t i = 1; i < glimdra::WinnerEntries; ++i) {
    if (table[i].Score < table[i + 1].Score) Fail();
  }
  for (int32_t i = 1; i <= glimdra::WinnerEntries; ++i) {
    if (table[i].Name.size() > 15) Fail();
  }
  if (std::filesystem::file_size("DATA/one.cfg") != static_cast<uintmax_t>(glimdra::SettingsFileSize)) Fail();
  return 0;
}
