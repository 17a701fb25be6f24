/*
 * Builds single notes and drum hits as sample buffers for other sounds to mix. Each function sums
 * simple waveforms or noise, filters some of them, and shapes the result with a decay and an
 * attack and release. Nothing is kept between calls, and the noise seeds are fixed, so the same
 * arguments give the same samples.
 */
#include "instruments.h"

#include <cmath>

namespace soundgen {

Samples LeadNote(int midiNote, double seconds) {
  const double release = 0.08;
  const double frequency = NoteFrequency(midiNote);
  // The release is added to the length, so the note sounds for the full `seconds` before it fades.
  Samples out(static_cast<size_t>(SamplesFor(seconds + release)));
  LowPass tone(3200.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Vibrato only on held notes, as a player would.
    const double vibrato = t > 0.18 ? 0.004 * std::sin(2.0 * kPi * 5.5 * t) : 0.0;
    // Summing the phase keeps the wave continuous while the vibrato shifts the pitch by up to
    // 0.4%.
    phase += frequency * (1.0 + vibrato) / kRate;
    const float body = 0.6f * Pulse(phase, 0.3) + 0.4f * Triangle(phase);
    float gain = AttackRelease(t, seconds + release, 0.006, release);
    // The note starts at full level and settles towards three quarters of it.
    gain *= 0.75f + 0.25f * Decay(t, 0.12);
    out[i] = tone.Process(body) * gain;
  }
  return out;
}

Samples BassNote(int midiNote, double seconds) {
  const double release = 0.05;
  const double frequency = NoteFrequency(midiNote);
  Samples out(static_cast<size_t>(SamplesFor(seconds + release)));
  LowPass tone(900.0);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += frequency / kRate;
    const float body = 0.7f * Triangle(phase) + 0.3f * Saw(phase);
    float gain = AttackRelease(t, seconds + release, 0.004, release);
    // A deeper drop than the lead's, towards 0.55, gives the bass a plucked start.
    gain *= 0.55f + 0.45f * Decay(t, 0.09);
    out[i] = tone.Process(body) * gain;
  }
  return out;
}

Samples BellNote(int midiNote, double seconds) {
  // The extra quarter second is the bell's tail, so a note asked for at 0.1 lasts 0.35.
  const double length = seconds + 0.25;
  const double frequency = NoteFrequency(midiNote);
  Samples out(static_cast<size_t>(SamplesFor(length)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The octave above fades sooner than the fundamental, so the tone softens as it rings.
    const float body = Sine(frequency * t) + 0.35f * Sine(frequency * 2.0 * t) * Decay(t, 0.05);
    out[i] = body * Decay(t, 0.11) * AttackRelease(t, length, 0.003, 0.04);
  }
  return out;
}

Samples KickDrum() {
  const double length = 0.22;
  Samples out(static_cast<size_t>(SamplesFor(length)));
  // Summed because the pitch moves: 158 Hz at the start, about 75 after 0.05 seconds, then close
  // to 48.
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch drops fast from a click to a low thump.
    phase += (48.0 + 110.0 * std::exp(-t * 28.0)) / kRate;
    out[i] = Sine(phase) * Decay(t, 0.055) * AttackRelease(t, length, 0.001, 0.02);
  }
  return out;
}

Samples SnareDrum() {
  const double length = 0.2;
  Samples out(static_cast<size_t>(SamplesFor(length)));
  Noise noise(0x51A4E5u);
  HighPass crisp(900.0);
  LowPass soft(7000.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The two filters in turn keep mainly the noise between 900 and 7000 Hz.
    const float rattle = soft.Process(crisp.Process(noise.Next())) * Decay(t, 0.04);
    const float drumHead = 0.6f * Sine(185.0 * t) * Decay(t, 0.03);
    out[i] = (rattle + drumHead) * AttackRelease(t, length, 0.001, 0.02);
  }
  return out;
}

Samples HiHat(bool open) {
  const double length = open ? 0.16 : 0.05;
  Samples out(static_cast<size_t>(SamplesFor(length)));
  // Open and closed hits use different seeds, so the closed one is not just a shortened copy.
  Noise noise(open ? 0x0A7E11u : 0xC105EDu);
  HighPass bright(6000.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] =
        bright.Process(noise.Next()) * Decay(t, open ? 0.04 : 0.012) * AttackRelease(t, length, 0.0005, 0.01);
  }
  return out;
}

}  // namespace soundgen
