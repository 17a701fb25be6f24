// The player's options file read at start-up, as the desktop and the page
// both read it: what it says, and the extra keys it binds.
#pragma once
#include <string>

#include "app/options_file.h"
#include "sdl/key_bindings.h"

namespace glimdra::sdl {

// The remembered options; a damaged line costs that line only. A file that
// is there but cannot be read is never rewritten in this run (`keep` false):
// rewriting it from nothing would lose the player's options.
PlayerOptions ReadPlayerOptions(const std::string& path, bool& keep);

// The extra keys of `options` (read from `path`). Key names are read
// through SDL's key map, which exists once video is up.
KeyBindings BindKeys(const PlayerOptions& options, const std::string& path);

}  // namespace glimdra::sdl
