// The two pieces of music: the title tune (slot 19) and the menu tune
// (slot 20). Both loop seamlessly.
#pragma once
#include "synth.h"

namespace soundgen {

Samples TitleTune();
Samples MenuTune();

}  // namespace soundgen
