// The voices of the two tunes. Each renders one note (or hit) as a finished
// block, its release tail included, ready to be mixed in.
#pragma once
#include "synth.h"

namespace soundgen {

// A soft pulse lead with a little delayed vibrato.
Samples LeadNote(int midiNote, double seconds);
// A round, plucked bass.
Samples BassNote(int midiNote, double seconds);
// A short bell-like tone for arpeggios and counter-melodies.
Samples BellNote(int midiNote, double seconds);

Samples KickDrum();
Samples SnareDrum();
Samples HiHat(bool open);

}  // namespace soundgen
