// The short sound effects of slots 1 to 18.
#pragma once
#include "synth.h"

namespace soundgen {

constexpr int kFirstEffect = 1;
constexpr int kLastEffect = 18;

// The finished effect of a slot (1 to 18), faded at both ends and normalised.
Samples MakeEffect(int slot);

}  // namespace soundgen
