/*
 * Supplies the arithmetic for building and mixing sounds. Oscillators and envelopes are pure
 * functions of phase or time, while the noise source and the low-pass carry state from sample to
 * sample, so their calls must follow sample order. The remaining functions work in place on whole
 * buffers.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

int SamplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

double NoteFrequency(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // Half of 2^32 - 1 is the divisor, which maps the 32-bit state onto -1..1.
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

float Sine(double phase) { return static_cast<float>(std::sin(2.0 * kPi * phase)); }

float Triangle(double phase) {
  const double p = phase - std::floor(phase);
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Saw(double phase) {
  const double p = phase - std::floor(phase);
  return static_cast<float>(2.0 * p - 1.0);
}

float Pulse(double phase, double duty) {
  const double p = phase - std::floor(phase);
  // Shifted so the wave averages to zero whatever the duty: an offset would
  // thump at every note start and stop.
  return static_cast<float>((p < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0));
}

float Decay(double t, double halfLife) { return static_cast<float>(std::pow(0.5, t / halfLife)); }

float AttackRelease(double t, double length, double attack, double release) {
  if (t < 0.0 || t >= length) return 0.0f;
  double gain = 1.0;
  if (t < attack) gain = t / attack;
  // Where attack and release overlap in a short sound, the lower gain wins, so there is no jump.
  if (length - t < release) gain = std::min(gain, (length - t) / release);
  return static_cast<float>(gain);
}

void LowPass::SetCutoff(double cutoff) {
  // The floor of 1 Hz keeps a zero or negative cutoff from breaking the division.
  const double rc = 1.0 / (2.0 * kPi * std::max(cutoff, 1.0));
  const double dt = 1.0 / kRate;
  alpha_ = dt / (rc + dt);
}

float LowPass::Process(float x) {
  y_ += alpha_ * (x - y_);
  return static_cast<float>(y_);
}

void MixInto(Samples& target, const Samples& source, int64_t at, float gain, bool wrap) {
  const int64_t size = static_cast<int64_t>(target.size());
  if (size == 0) return;
  for (size_t i = 0; i < source.size(); ++i) {
    int64_t index = at + static_cast<int64_t>(i);
    if (index >= size) {
      if (!wrap) break;
      // A modulo, not a single subtraction, lets a source longer than the target wrap several
      // times. With size 100, index 215 lands on 15.
      index %= size;
    }
    target[static_cast<size_t>(index)] += source[i] * gain;
  }
}

void Normalise(Samples& samples, float peak) {
  if (samples.empty()) return;
  double sum = 0.0;
  for (float s : samples) sum += s;
  const float mean = static_cast<float>(sum / static_cast<double>(samples.size()));
  float loudest = 0.0f;
  for (float& s : samples) {
    s -= mean;
    loudest = std::max(loudest, std::fabs(s));
  }
  // Silence, or a constant signal once centred, has no peak to divide by.
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& s : samples) s *= scale;
}

void FadeEnds(Samples& samples, double seconds) {
  // Capping at half the length keeps the two fades from overlapping.
  const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(SamplesFor(seconds)));
  for (size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

void SoftClip(Samples& samples) {
  for (float& s : samples) s = static_cast<float>(std::tanh(s));
}

}  // namespace soundgen
