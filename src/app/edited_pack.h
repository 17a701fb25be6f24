// The pack named by --edit: made absolute where the player typed it, then
// opened and put in use before the game starts.
#pragma once
#include <string>

namespace glimdra {

// Opens the pack for editing and puts its levels and its Best Players file
// in use; a pack whose levels have errors is opened to be mended. False
// (with the reasons told through ReportProblem) when it exists but cannot be
// read or split into levels.
bool UseEditedPack(const std::string& path);

// The pack path as given on the command line, made absolute: the editor
// shows and saves the pack by its full name.
std::string AbsolutePath(const std::string& path);

}  // namespace glimdra
