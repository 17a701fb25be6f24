// The machine tag that binds the settings file to this computer and folder.
#include <string>

#include "base/text_parse.h"
#include "gamedata/settings.h"
#include "platform/machine_facts.h"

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

// A 64-bit digest (FNV-1a) that is the same on every platform and in every
// build, so a table stays readable across versions of the game. Any byte
// changed in the last place changes it, and a collision of two real folders
// or machines is as likely as guessing a 64-bit number.
uint64_t Digest(const std::string& text) { return Fnv1a64(text.data(), text.size()); }

// Eight bytes, most significant first.
std::string DigestBytes(const std::string& text) {
  const uint64_t digest = Digest(text);
  std::string bytes(8, '\0');
  for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<char>(digest >> (56 - 8 * i));
  return bytes;
}

// The machine's identity: the id the system gave it at installation, which
// no resize, fill, new processor or new host name changes, with the system's
// name and machine type. One after another with a separator no name can
// hold; the first word tells an id from the host name that stands in for it
// where the system keeps none, so the two can never give the same digest.
std::string MachineIdentity(const MachineFacts& facts) {
  const std::string unknown = "\1";
  std::string text;
  const auto add = [&text](const std::string& fact) {
    text += fact;
    text += '\0';
  };
  add(facts.HaveMachineId ? "id" : "host");
  add(facts.HaveSystem ? facts.SystemName : unknown);
  add(facts.HaveSystem ? facts.Machine : unknown);
  if (facts.HaveMachineId)
    add(facts.MachineId);
  else
    add(facts.HaveHostName ? facts.HostName : unknown);
  return text;
}

// The tag is two digests: the folder's and the machine's. However long the
// folder, both always count, and the tag is 32 letters, well inside the
// file's 250.
std::string TagOf(const MachineFacts& facts) {
  std::string tag;
  AppendTagEncoded(tag, DigestBytes(facts.CurrentDirectory));
  AppendTagEncoded(tag, DigestBytes(MachineIdentity(facts)));
  return tag;
}

// The facts of the second rule, one after another in the same way: they
// counted the host name, the processors configured and the total sizes of
// the file systems, so a grown partition, a new core or a renamed host threw
// the table away.
std::string SizedMachineFacts(const MachineFacts& facts) {
  const std::string unknown = "\1";
  std::string text;
  const auto add = [&text](const std::string& fact) {
    text += fact;
    text += '\0';
  };
  add(facts.HaveSystem ? facts.SystemName : unknown);
  add(facts.HaveSystem ? facts.Machine : unknown);
  add(facts.HaveHostName ? facts.HostName : unknown);
  add(std::to_string(facts.PageSize));
  add(std::to_string(facts.Processors));
  add(std::to_string(facts.RootSize));
  add(std::to_string(facts.CurrentSize));
  return text;
}

std::string SizedTagOf(const MachineFacts& facts) {
  std::string tag;
  AppendTagEncoded(tag, DigestBytes(facts.CurrentDirectory));
  AppendTagEncoded(tag, DigestBytes(SizedMachineFacts(facts)));
  return tag;
}

// The rule of the first versions: the facts written out one after another and
// cut to 250 letters. It counted the kernel's release and the processors
// online, so a kernel update threw the table away, and a long host name could
// push the folder out of the tag.
std::string FirstTagOf(const MachineFacts& facts) {
  std::string tag;
  AppendTagEncoded(tag, std::to_string(facts.PageSize) + std::to_string(facts.ProcessorsOnline));
  if (facts.HaveSystem) AppendTagEncoded(tag, facts.SystemName + facts.Release + facts.Machine);
  if (facts.HaveHostName) AppendTagEncoded(tag, facts.HostName);
  AppendTagEncoded(tag, std::to_string(facts.RootSize));
  AppendTagEncoded(tag, std::to_string(facts.CurrentSize));
  AppendTagEncoded(tag, facts.CurrentDirectory);
  if (tag.size() > MaxTagLength) tag.resize(MaxTagLength);
  return tag;
}

std::string TagByRule(MachineTagRule rule, const MachineFacts& facts) {
  switch (rule) {
    case MachineTagRule::Sized: return SizedTagOf(facts);
    case MachineTagRule::First: return FirstTagOf(facts);
    case MachineTagRule::Identity: break;
  }
  return TagOf(facts);
}

}  // namespace

std::string BuildMachineTag() { return TagOf(CurrentMachineFacts()); }

std::string BuildMachineTagByRule(MachineTagRule rule) { return TagByRule(rule, CurrentMachineFacts()); }

bool IsThisMachinesTag(const std::string& stored) {
  const MachineFacts facts = CurrentMachineFacts();
  for (MachineTagRule rule : {MachineTagRule::Identity, MachineTagRule::Sized, MachineTagRule::First})
    if (stored == TagByRule(rule, facts)) return true;
  return false;
}

}  // namespace glimdra
