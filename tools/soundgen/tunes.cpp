#include "tunes.h"

#include <string>
#include <vector>

#include "instruments.h"
#include "sequencer.h"

namespace soundgen {

namespace {

struct Chord {
  int root;  // MIDI note of the root in the bass octave
  bool minor;
};

std::string NoteName(int midi) {
  static const char* kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  return std::string(kNames[midi % 12]) + std::to_string(midi / 12 - 1);
}

std::string Note(int midi, int steps) { return NoteName(midi) + "/" + std::to_string(steps) + " "; }

// Driving eighths: root, root, octave, root, root, octave, fifth, octave.
std::string DrivingBass(const std::vector<Chord>& chords) {
  std::string line;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int r = chords[bar].root;
    if (bar + 1 == chords.size()) {
      // The last bar walks down to the fifth and leaves a breath before the loop.
      line +=
          Note(r, 2) + Note(r, 2) + Note(r + 12, 2) + Note(r, 2) + Note(r + 7, 2) + Note(r + 4, 2) + "r/4 ";
      continue;
    }
    line += Note(r, 2) + Note(r, 2) + Note(r + 12, 2) + Note(r, 2) + Note(r, 2) + Note(r + 12, 2) +
            Note(r + 7, 2) + Note(r + 12, 2);
  }
  return line;
}

// Bouncing octaves with a walk up to the next bar's root.
std::string BouncingBass(const std::vector<Chord>& chords) {
  std::string line;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int r = chords[bar].root;
    if (bar + 1 == chords.size()) {
      line += Note(r, 2) + Note(r + 12, 2) + Note(r, 2) + Note(r + 12, 2) + Note(r + 7, 2) + Note(r + 4, 2) +
              "r/4 ";
      continue;
    }
    line += Note(r, 3) + Note(r + 12, 1) + Note(r, 2) + Note(r + 12, 2) + Note(r, 2) + Note(r + 12, 2) +
            Note(r + 7, 2) + Note(r + (chords[bar].minor ? 3 : 4), 2);
  }
  return line;
}

int Third(const Chord& chord) { return chord.root + (chord.minor ? 3 : 4); }

// Rolling eighths over the chord, two octaves above the bass.
std::string RollingArpeggio(const std::vector<Chord>& chords) {
  std::string line;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const int tones[] = {c.root + 24, Third(c) + 24, c.root + 31, Third(c) + 24};
    const int eighths = bar + 1 == chords.size() ? 4 : 8;
    for (int i = 0; i < eighths; ++i) line += Note(tones[i % 4], 2);
    if (eighths < 8) line += "r/8 ";
  }
  return line;
}

// Off-beat chord stabs, a bell on each "and".
std::string OffBeatStabs(const std::vector<Chord>& chords) {
  std::string line;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord& c = chords[bar];
    const int tones[] = {c.root + 31, Third(c) + 24, c.root + 31, Third(c) + 36};
    const int beats = bar + 1 == chords.size() ? 2 : 4;
    for (int i = 0; i < beats; ++i) line += "r/2 " + Note(tones[i], 2);
    if (beats < 4) line += "r/8 ";
  }
  return line;
}

std::string Repeat(const std::string& bar, int times) {
  std::string line;
  for (int i = 0; i < times; ++i) line += bar + " ";
  return line;
}

}  // namespace

Samples TitleTune() {
  // A minor, a space adventure setting out: a rising theme, a lifted middle
  // and a last bar on E that falls back into the opening A.
  const Chord Am{45, true}, F{41, false}, C{48, false}, G{43, false}, E{40, false}, Em{40, true};
  const std::vector<Chord> chords = {Am, F, C, G, Am, F, G, E, F, G, Em, Am, F, G, Am, E};
  const std::string melody =
      "A4/4 C5/2 E5/2 A5/6 G5/2 "
      "F5/4 E5/2 C5/2 A4/4 C5/4 "
      "G4/2 C5/2 E5/4 G5/4 E5/2 C5/2 "
      "D5/6 B4/2 G4/4 r/4 "
      "A4/2 B4/2 C5/2 E5/2 A5/4 B5/2 C6/2 "
      "A5/4 F5/4 C5/4 F5/2 A5/2 "
      "B5/4 G5/2 D5/2 B4/4 D5/4 "
      "E5/8 G#5/4 B5/4 "
      "C6/6 A5/2 F5/4 A5/4 "
      "B5/6 G5/2 D5/4 G5/4 "
      "E5/2 G5/2 B5/4 A5/2 G5/2 E5/4 "
      "A5/8 r/2 E5/2 A5/2 C6/2 "
      "D6/4 C6/4 A5/4 F5/4 "
      "G5/4 B5/4 D6/4 B5/4 "
      "C6/4 B5/2 A5/2 E5/4 C5/4 "
      "B4/6 G#4/2 E4/4 r/4 ";
  const std::string groove = "x.h.S.h.x.hxS.h.";
  const std::string fill = "x.h.S.h.x.S.SS..";
  Tune tune;
  tune.stepSamples = 2584;  // 128 beats a minute
  tune.bars = 16;
  tune.tracks = {{melody, LeadNote, 0.34f},
                 {DrivingBass(chords), BassNote, 0.42f},
                 {RollingArpeggio(chords), BellNote, 0.12f}};
  tune.drums = Repeat(groove, 7) + fill + Repeat(groove, 7) + fill;
  tune.drumGain = 0.55f;
  return RenderTune(tune);
}

Samples MenuTune() {
  // F major, light and bouncy, to sit under the menu for a while without
  // tiring; the last bar hangs on C and resolves into the first.
  const Chord F{41, false}, Dm{38, true}, Bb{46, false}, C{36, false}, Am{45, true};
  const std::vector<Chord> chords = {F, Dm, Bb, C, F, Am, Bb, C, Dm, Bb, F, C, Dm, Bb, C, C};
  const std::string melody =
      "C5/2 F5/2 A5/2 F5/2 C6/4 A5/4 "
      "D5/2 F5/2 A5/2 D6/2 C6/4 A5/4 "
      "A#5/4 A5/2 G5/2 F5/4 D5/4 "
      "E5/2 G5/2 C6/4 G5/4 E5/4 "
      "F5/2 A5/2 C6/2 A5/2 F5/2 A5/2 C6/4 "
      "E6/4 C6/2 A5/2 E5/4 A5/4 "
      "D6/4 A#5/4 F5/2 G5/2 A5/2 A#5/2 "
      "C6/8 r/4 G5/4 "
      "A5/4 F5/2 D5/2 A5/2 C6/2 D6/4 "
      "D6/2 C6/2 A#5/4 F5/4 D5/4 "
      "C5/2 F5/2 A5/4 C6/2 A5/2 F5/4 "
      "G5/6 E5/2 C5/4 E5/4 "
      "F5/2 A5/2 D6/4 C6/2 A5/2 F5/4 "
      "A#5/4 D6/4 F6/4 D6/4 "
      "E6/4 D6/2 C6/2 A#5/2 A5/2 G5/4 "
      "E5/4 G5/2 A#5/2 C6/4 r/4 ";
  const std::string groove = "x.h.S.hxx.h.S.ho";
  const std::string fill = "x.h.S.h.x.S.SS..";
  Tune tune;
  tune.stepSamples = 2397;  // 138 beats a minute
  tune.bars = 16;
  tune.tracks = {{melody, LeadNote, 0.32f},
                 {BouncingBass(chords), BassNote, 0.42f},
                 {OffBeatStabs(chords), BellNote, 0.14f}};
  tune.drums = Repeat(groove, 7) + fill + Repeat(groove, 7) + fill;
  tune.drumGain = 0.5f;
  return RenderTune(tune);
}

}  // namespace soundgen
