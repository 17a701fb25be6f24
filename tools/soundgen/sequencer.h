// A tiny step sequencer: a tune is a number of 16-step bars, each voice a
// line of notes written as "A4/4 C5/2 r/2" (note or rest / length in steps),
// drums a line of one character per step. Everything is mixed into a buffer
// exactly as long as the tune, and whatever rings past the end wraps round
// to the start, so the tune loops without a seam.
#pragma once
#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

using NoteVoice = Samples (*)(int midiNote, double seconds);

struct Track {
  std::string notes;
  NoteVoice voice;
  float gain;
};

struct Tune {
  int stepSamples;  // one sixteenth note
  int bars;
  std::vector<Track> tracks;
  // k kick, s snare, h hat, o open hat, x kick + hat, S snare + hat, . rest.
  std::string drums;
  float drumGain;
};

struct NoteEvent {
  int step;
  int length;
  int midiNote;  // -1 for a rest
};

// Parses a note line; stops the generator with a message on a typo, since
// a wrong tune must never reach the bank silently.
std::vector<NoteEvent> ParseNotes(const std::string& line);
int ParseNoteName(const std::string& name);

// Renders the whole tune, normalised, ready to be written.
Samples RenderTune(const Tune& tune);

}  // namespace soundgen
