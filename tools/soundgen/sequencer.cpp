/*
 * Turns a text score into one looping block of samples. RenderTune sizes the mix from the bar
 * count, parses each track into timed events, has the track's voice render the pitched ones and
 * adds them at their steps, then lays the drums on top and sets the level. Note and drum lines
 * must fill the tune exactly; a mismatch ends the process through Fail.
 */
#include "sequencer.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "instruments.h"

namespace soundgen {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "glimdra-sounds: %s\n", what.c_str());
  std::exit(1);
}

int TuneSteps(const Tune& tune) { return tune.bars * 16; }

void RenderDrums(const Tune& tune, Samples& mix) {
  // Spaces are dropped before the length check, so they can separate bars without taking up a
  // step.
  std::string steps;
  for (char c : tune.drums)
    if (c != ' ') steps += c;
  if (static_cast<int>(steps.size()) != TuneSteps(tune)) Fail("drum line has the wrong length");
  const Samples kick = KickDrum();
  const Samples snare = SnareDrum();
  const Samples hat = HiHat(false);
  const Samples openHat = HiHat(true);
  for (size_t i = 0; i < steps.size(); ++i) {
    const int64_t at = static_cast<int64_t>(i) * tune.stepSamples;
    const char c = steps[i];
    if (c == 'k' || c == 'x') MixInto(mix, kick, at, tune.drumGain, true);
    if (c == 's' || c == 'S') MixInto(mix, snare, at, tune.drumGain * 0.6f, true);
    if (c == 'h' || c == 'x' || c == 'S') MixInto(mix, hat, at, tune.drumGain * 0.25f, true);
    if (c == 'o') MixInto(mix, openHat, at, tune.drumGain * 0.25f, true);
    if (std::string("ksxhoS.").find(c) == std::string::npos) Fail(std::string("unknown drum ") + c);
  }
}

}  // namespace

// Gives the MIDI number, or -2 for a malformed name, since -1 already means a rest. "A#5" is 12 *
// (5 + 1) + 9 + 1 = 82.
int ParseNoteName(const std::string& name) {
  static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -2;
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    ++semitone, ++at;
  else if (name[at] == 'b')
    --semitone, ++at;
  // Exactly one octave digit must remain, so "C10" and a bare "C#" are refused.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -2;
  return 12 * (name[at] - '0' + 1) + semitone;
}

std::vector<NoteEvent> ParseNotes(const std::string& line) {
  std::vector<NoteEvent> events;
  std::istringstream in(line);
  std::string token;
  int step = 0;
  while (in >> token) {
    const size_t slash = token.find('/');
    if (slash == std::string::npos) Fail("note without length: " + token);
    const std::string name = token.substr(0, slash);
    const int length = std::atoi(token.c_str() + slash + 1);
    if (length <= 0) Fail("bad length: " + token);
    const int midi = name == "r" ? -1 : ParseNoteName(name);
    if (midi == -2) Fail("bad note: " + token);
    events.push_back({step, length, midi});
    step += length;
  }
  return events;
}

Samples RenderTune(const Tune& tune) {
  Samples mix(static_cast<size_t>(TuneSteps(tune)) * static_cast<size_t>(tune.stepSamples), 0.0f);
  const double stepSeconds = static_cast<double>(tune.stepSamples) / kRate;
  for (const Track& track : tune.tracks) {
    const std::vector<NoteEvent> events = ParseNotes(track.notes);
    // Events follow one another without gaps, so the last one's end is the whole line's length.
    const int total = events.empty() ? 0 : events.back().step + events.back().length;
    if (total != TuneSteps(tune)) Fail("a voice has " + std::to_string(total) + " steps");
    for (const NoteEvent& event : events) {
      if (event.midiNote < 0) continue;
      // Notes stop a touch early so repeated notes are heard as two.
      const Samples note = track.voice(event.midiNote, event.length * stepSeconds * 0.92);
      MixInto(mix, note, static_cast<int64_t>(event.step) * tune.stepSamples, track.gain, true);
    }
  }
  RenderDrums(tune, mix);
  // The first pass sets how hard the mix drives the tanh curve: a peak of 1.1 comes out near 0.80.
  // The curve can shift the mean, so the second pass centres again and fixes the final peak.
  Normalise(mix, 1.1f);
  SoftClip(mix);
  Normalise(mix, 0.8f);
  return mix;
}

}  // namespace soundgen
