// The machine tag that binds the settings file to this computer and folder.
#include <string>

#include "gamedata/machine_facts.h"
#include "gamedata/settings.h"

namespace glimdra {

namespace {

constexpr size_t MaxTagLength = 250;

// Each byte becomes two letters of the name alphabet, high half first.
void AppendTagEncoded(std::string& tag, const std::string& text) {
  for (unsigned char byte : text) {
    tag += NameAlphabet[byte / 16];
    tag += NameAlphabet[byte % 16];
  }
}

}  // namespace

std::string BuildMachineTag() {
  const MachineFacts facts = CurrentMachineFacts();
  std::string tag;
  AppendTagEncoded(tag, std::to_string(facts.PageSize) + std::to_string(facts.Processors));
  // The kernel's version string is left out: it is long enough to push the
  // folder out of the 250 letters, and the folder must stay in the tag so
  // that a moved table falls back to the defaults.
  if (facts.HaveSystem) AppendTagEncoded(tag, facts.SystemName + facts.Release + facts.Machine);
  if (facts.HaveHostName) AppendTagEncoded(tag, facts.HostName);
  AppendTagEncoded(tag, std::to_string(facts.RootSize));
  AppendTagEncoded(tag, std::to_string(facts.CurrentSize));
  AppendTagEncoded(tag, facts.CurrentDirectory);
  if (tag.size() > MaxTagLength) tag.resize(MaxTagLength);
  return tag;
}

}  // namespace glimdra
