// The two pieces of music: the title tune (TitleMusic) and the menu tune
// (MenuMusic). Both loop seamlessly.
#pragma once
#include "synth.h"

namespace soundgen {

Samples TitleTune();
Samples MenuTune();

}  // namespace soundgen
