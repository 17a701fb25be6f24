// Being written: placeholder so the tree links.
#include "gamedata/settings.h"

namespace glimdra {

const char* const SettingsFileName = "DATA\\one.cfg";
SettingsUnit Settings;
const char NameAlphabet[27] = "abcdefghijklmnopqrstuvwxyz";
std::string EncodeName(const std::string& name) { return name; }
std::string DecodeName(const std::string& stored) { return stored; }
std::string BuildMachineTag() { return {}; }
void ReadSettings() {}
void WriteSettings() {}
int32_t InsertWinner() { return 10; }
void SetDefaultWinners() {}

}  // namespace glimdra
