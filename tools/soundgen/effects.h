// The short sound effects, the slots from FirstEffectSound to LastEffectSound.
#pragma once
#include "sound/sound_slots.h"
#include "synth.h"

namespace soundgen {

// The finished effect of a slot, faded at both ends and normalised.
Samples MakeEffect(int slot);

}  // namespace soundgen
