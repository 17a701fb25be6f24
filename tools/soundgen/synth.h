// The building blocks every sound is made of: oscillators, envelopes,
// filters and a noise source that gives the same bank on every build.
#pragma once
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

int SamplesFor(double seconds);
double NoteFrequency(int midiNote);

// xorshift with a fixed seed: white noise in -1..1, identical on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}
  float Next();

 private:
  uint32_t state_;
};

// Phase runs 0..1 over one period.
float Sine(double phase);
float Triangle(double phase);
float Saw(double phase);
float Pulse(double phase, double duty);

// Amplitude shapes of time t (seconds) within a sound of `length` seconds.
float Decay(double t, double halfLife);
float AttackRelease(double t, double length, double attack, double release);

// One-pole filters; cheap and smooth enough for 8-bit style sounds.
class LowPass {
 public:
  explicit LowPass(double cutoff) { SetCutoff(cutoff); }
  void SetCutoff(double cutoff);
  float Process(float x);

 private:
  double alpha_ = 1.0;
  double y_ = 0.0;
};

class HighPass {
 public:
  explicit HighPass(double cutoff) : low_(cutoff) {}
  float Process(float x) { return x - low_.Process(x); }

 private:
  LowPass low_;
};

// Adds `source` into `target` from sample `at`; samples beyond the end of
// `target` wrap round to its start when `wrap` is set (for loops).
void MixInto(Samples& target, const Samples& source, int64_t at, float gain, bool wrap);

// Removes any constant offset and scales the loudest sample to `peak`.
void Normalise(Samples& samples, float peak);

// Short fades at both ends so a one-shot starts and stops without a click.
void FadeEnds(Samples& samples, double seconds);

// Gentle saturation for mixes that would otherwise clip.
void SoftClip(Samples& samples);

}  // namespace soundgen
