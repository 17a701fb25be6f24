/*
 * Synthesises each short effect from oscillators, noise, filters and envelopes, and hands it out
 * by slot number. MakeEffect picks a builder; the builder either computes its sound sample by
 * sample through Render or mixes shorter blocks and instrument notes into a silent buffer, and
 * then passes the result through Finish. Phases, filters and noise sources are locals of the
 * builder, captured by reference, so they carry on from sample to sample but never from one effect
 * to the next. Because the noise seeds are fixed, building a slot again repeats the same draws.
 */
#include "effects.h"

#include <cmath>
#include <functional>

#include "instruments.h"

namespace soundgen {

namespace {

// Renders `seconds` of sound, sample by sample, from a function of time.
Samples Render(double seconds, const std::function<float(double)>& at) {
  Samples out(static_cast<size_t>(SamplesFor(seconds)));
  // Calls `at` exactly once per sample in rising time order. The callers depend on this: their
  // lambdas advance phases, filters and noise on every call, so an extra, skipped or reordered
  // call would change the sound.
  for (size_t i = 0; i < out.size(); ++i) out[i] = at(static_cast<double>(i) / kRate);
  return out;
}

// A tone whose frequency glides exponentially from `from` to `to`.
class Glide {
 public:
  // `from` must not be zero, and both frequencies need the same sign, since the glide raises their
  // ratio to a fractional power.
  Glide(double from, double to, double seconds) : from_(from), ratio_(to / from), seconds_(seconds) {}
  // Adds one sample's worth of cycles and returns the running total, so call it once per sample
  // and reuse the result. The pitch moves by equal ratios: 1100 to 350 Hz over 0.09 s passes about
  // 620 Hz at 0.045 s. Past `seconds` the exponent stays at 1 and the end frequency holds.
  double Advance(double t) {
    phase_ += from_ * std::pow(ratio_, std::min(t / seconds_, 1.0)) / kRate;
    return phase_;
  }

 private:
  double from_, ratio_, seconds_;
  double phase_ = 0.0;
};

// The order matters: Normalise shifts the samples to remove a constant offset, so fading first
// could leave the ends away from zero again.
Samples Finish(Samples samples, float peak) {
  Normalise(samples, peak);
  FadeEnds(samples, 0.004);
  return samples;
}

// A short melody of bell notes, one every `gap` seconds.
Samples Chime(std::initializer_list<int> notes, double gap, double ring) {
  // One gap more than the last note's start needs, which leaves room for its release tail. Four
  // notes at 0.05 s with a ring of 0.18 s give 0.38 s; the last starts at 0.15 s and has 0.23 s
  // left.
  Samples out(static_cast<size_t>(SamplesFor(gap * static_cast<double>(notes.size()) + ring)), 0.0f);
  int64_t at = 0;
  for (int note : notes) {
    MixInto(out, BellNote(note, ring), at, 1.0f, false);
    at += SamplesFor(gap);
  }
  return out;
}

Samples LifeLost() {
  // Three sad steps down, the last one wobbling away.
  const int notes[] = {67, 64, 60};
  Samples out;
  // The steps are laid end to end, 0.18 + 0.18 + 0.5 = 0.86 s. Each starts with a fresh filter and
  // phase and has its own attack and release, which softens the joints.
  for (int i = 0; i < 3; ++i) {
    const double length = i < 2 ? 0.18 : 0.5;
    const double frequency = NoteFrequency(notes[i]);
    LowPass soft(1800.0);
    double phase = 0.0;
    const Samples part = Render(length, [&](double t) {
      // The first two notes hold their pitch. The last drops an octave per 0.6 s, so it ends near
      // 0.56 of its starting frequency, with a 3% vibrato at 7 Hz on top.
      const double bend = i < 2 ? 1.0 : std::pow(0.5, t / 0.6) * (1.0 + 0.03 * std::sin(2.0 * kPi * 7.0 * t));
      // The phase is summed because the frequency changes; multiplying the current frequency by t
      // would bend the pitch by the wrong amount.
      phase += frequency * bend / kRate;
      return soft.Process(Pulse(phase, 0.5)) * AttackRelease(t, length, 0.005, 0.04);
    });
    out.insert(out.end(), part.begin(), part.end());
  }
  return Finish(out, 0.45f);
}

Samples Treasure() { return Finish(Chime({84, 88, 91, 96}, 0.05, 0.18), 0.7f); }

Samples Falling() {
  // Short, because it is started again every other tick while the hero falls.
  Glide glide(1100.0, 350.0, 0.09);
  return Finish(
      Render(0.09,
             [&](double t) { return Triangle(glide.Advance(t)) * AttackRelease(t, 0.09, 0.003, 0.02); }),
      0.55f);
}

Samples Crumble() {
  Noise noise(0xC7A3B1u);
  // A separate source decides when a crackle occurs, so the choice does not depend on the values
  // that `noise` supplies for its loudness. About 3.5% of evenly spread values in -1..1 exceed
  // 0.93.
  Noise grit(0x4D2F10u);
  LowPass rumble(700.0);
  return Finish(Render(0.4,
                       [&](double t) {
                         // Sparse crackles over a low rumble that dies away.
                         const float crackle = grit.Next() > 0.93f ? noise.Next() : 0.0f;
                         return (rumble.Process(noise.Next()) * 2.5f + crackle * 0.6f) * Decay(t, 0.11);
                       }),
                0.7f);
}

Samples Appear() {
  Glide glide(300.0, 1500.0, 0.45);
  return Finish(Render(0.45,
                       [&](double t) {
                         // Kept in a variable because both partials need it: a second Advance in
                         // the same sample would double the glide's pitch.
                         const double phase = glide.Advance(t);
                         const float shimmer = 0.6f + 0.4f * Sine(18.0 * t);
                         return (Sine(phase) + 0.3f * Sine(phase * 3.0)) * shimmer *
                                AttackRelease(t, 0.45, 0.05, 0.12);
                       }),
                0.6f);
}

Samples Jump() {
  // The glide is shorter than the 0.2 s sound, so the last 0.04 s stays at 700 Hz.
  Glide glide(220.0, 700.0, 0.16);
  LowPass soft(2500.0);
  return Finish(Render(0.2,
                       [&](double t) {
                         return soft.Process(Pulse(glide.Advance(t), 0.25)) *
                                AttackRelease(t, 0.2, 0.004, 0.06);
                       }),
                0.55f);
}

Samples Key() {
  // Two bright metallic rings: inharmonic partials make it sound like metal.
  Samples out = Render(0.35, [](double t) {
    float ring = 0.0f;
    // Each ring runs on its own clock `u` and is skipped until it starts. At t = 0.1 the first is
    // 0.1 s old and the second, at the higher base, only 0.01 s, and both are summed.
    for (double start : {0.0, 0.09}) {
      const double u = t - start;
      if (u < 0.0) continue;
      const double base = start == 0.0 ? 1760.0 : 2349.0;
      ring += (Sine(base * u) + 0.5f * Sine(base * 2.76 * u) + 0.25f * Sine(base * 5.4 * u)) * Decay(u, 0.05);
    }
    return ring;
  });
  return Finish(out, 0.6f);
}

Samples Friend() {
  // A happy little "ta-da".
  Samples out(static_cast<size_t>(SamplesFor(0.6)), 0.0f);
  const int notes[] = {72, 76, 79, 84};
  // The last note waits slightly longer than the others and is held for 0.22 s, to 0.48 s, leaving
  // 0.12 s of the buffer for its tail.
  const double starts[] = {0.0, 0.08, 0.16, 0.26};
  for (int i = 0; i < 4; ++i)
    MixInto(out, LeadNote(notes[i], i == 3 ? 0.22 : 0.07), SamplesFor(starts[i]), 1.0f, false);
  return Finish(out, 0.65f);
}

Samples Whoosh() {
  // Filtered noise sweeping up, with a rising tone through it.
  Noise noise(0x7E1E7Au);
  LowPass band(400.0);
  Glide glide(200.0, 1200.0, 0.55);
  return Finish(Render(0.55,
                       [&](double t) {
                         // Opens the filter linearly from 400 to 4400 Hz; halfway, at 0.275 s, it
                         // stands at 2400 Hz.
                         band.SetCutoff(400.0 + 4000.0 * t / 0.55);
                         const float air = band.Process(noise.Next());
                         return (air * 1.5f + 0.25f * Sine(glide.Advance(t))) *
                                AttackRelease(t, 0.55, 0.15, 0.2);
                       }),
                0.6f);
}

Samples LiftHum() {
  LowPass soft(900.0);
  return Finish(Render(0.3,
                       [&](double t) {
                         // 165.3 Hz lies just above an exact fifth over 110 Hz (165 Hz), so the
                         // two waves drift slowly against each other.
                         const float hum = Saw(110.0 * t) + 0.5f * Saw(165.3 * t);
                         return soft.Process(hum) * (0.7f + 0.3f * Sine(12.0 * t)) *
                                AttackRelease(t, 0.3, 0.03, 0.08);
                       }),
                0.5f);
}

Samples LevelSlide() {
  // A long falling swoosh while the new level slides in.
  Noise noise(0x511DE5u);
  LowPass band(5000.0);
  Glide glide(900.0, 180.0, 0.7);
  return Finish(Render(0.7,
                       [&](double t) {
                         // Closes the filter from 5000 to 600 Hz while the tone falls with it.
                         band.SetCutoff(5000.0 - 4400.0 * t / 0.7);
                         return (band.Process(noise.Next()) + 0.3f * Triangle(glide.Advance(t))) *
                                AttackRelease(t, 0.7, 0.08, 0.3);
                       }),
                0.6f);
}

Samples Clock() {
  // Tick, tock, and a small ding: time has been won.
  Samples out(static_cast<size_t>(SamplesFor(0.45)), 0.0f);
  Noise noise(0xC10C4Bu);
  HighPass click(3000.0);
  // Rendered once and mixed in twice, so the tock is a quieter copy of the tick and not a new
  // burst of noise.
  const Samples tick = Render(0.03, [&](double t) { return click.Process(noise.Next()) * Decay(t, 0.004); });
  MixInto(out, tick, 0, 1.0f, false);
  MixInto(out, tick, SamplesFor(0.1), 0.7f, false);
  MixInto(out, BellNote(93, 0.1), SamplesFor(0.2), 0.6f, false);
  return Finish(out, 0.6f);
}

Samples LiftLanding() {
  Noise noise(0x1A4D00u);
  LowPass dull(500.0);
  double phase = 0.0;
  return Finish(Render(0.22,
                       [&](double t) {
                         // A thump that starts at 140 Hz and settles towards 60 Hz; after 1/30 s
                         // it is near 89 Hz.
                         phase += (60.0 + 80.0 * std::exp(-t * 30.0)) / kRate;
                         return (Sine(phase) + 0.6f * dull.Process(noise.Next())) * Decay(t, 0.04);
                       }),
                0.7f);
}

Samples TreasureTwo() { return Finish(Chime({91, 88, 93, 100}, 0.06, 0.2), 0.7f); }

Samples Heart() {
  // A heartbeat, "ba-dum", with a warm tone over it.
  Samples out(static_cast<size_t>(SamplesFor(0.42)), 0.0f);
  const Samples beat = Render(0.12, [](double t) { return Sine(70.0 * t) * Decay(t, 0.03); });
  MixInto(out, beat, 0, 1.0f, false);
  // The beat lasts 0.12 s, so the second one, at 0.16 s, starts after the first has ended.
  MixInto(out, beat, SamplesFor(0.16), 0.8f, false);
  MixInto(out, BellNote(79, 0.08), 0, 0.35f, false);
  MixInto(out, BellNote(84, 0.1), SamplesFor(0.16), 0.35f, false);
  return Finish(out, 0.65f);
}

// The rotor, switch and footstep sounds are all footsteps too: soft, low and
// over within 150 ms.

Samples Rotor() {
  // A short ratchet: three quick clicks over a low whirr.
  Noise noise(0x2070A0u);
  LowPass soft(1500.0);
  return Finish(Render(0.13,
                       [&](double t) {
                         // Restarts the click's decay every 0.04 s, at 0, 0.04 and 0.08 s. The
                         // restart at 0.12 s falls inside the closing release.
                         const double inClick = std::fmod(t, 0.04);
                         const float clicks = soft.Process(noise.Next()) * Decay(inClick, 0.006);
                         return (clicks + 0.3f * Triangle(140.0 * t)) * AttackRelease(t, 0.13, 0.003, 0.03);
                       }),
                0.45f);
}

Samples Switch() {
  // Click-clack.
  Noise noise(0x5A1C00u);
  LowPass soft(2200.0);
  return Finish(Render(0.11,
                       [&](double t) {
                         // Time starts again at 0.05 s, which gives the clack its own decay and
                         // starts its lower tone at phase zero.
                         const double u = t < 0.05 ? t : t - 0.05;
                         const double pitch = t < 0.05 ? 900.0 : 650.0;
                         return (0.6f * soft.Process(noise.Next()) + 0.4f * Sine(pitch * u)) *
                                Decay(u, 0.008);
                       }),
                0.45f);
}

Samples Footstep() {
  Noise noise(0xF007u);
  LowPass dull(600.0);
  return Finish(Render(0.08,
                       [&](double t) {
                         return (dull.Process(noise.Next()) * 2.0f + 0.5f * Sine(95.0 * t)) * Decay(t, 0.015);
                       }),
                0.4f);
}

}  // namespace

Samples MakeEffect(int slot) {
  switch (slot) {
    case glimdra::LifeLostSound: return LifeLost();
    case glimdra::TreasureSound: return Treasure();
    case glimdra::FallSound: return Falling();
    case glimdra::CrumbleSound: return Crumble();
    case glimdra::AppearSound: return Appear();
    case glimdra::JumpSound: return Jump();
    case glimdra::KeySound: return Key();
    case glimdra::FriendSound: return Friend();
    case glimdra::VanishSound: return Whoosh();
    case glimdra::LiftSound: return LiftHum();
    case glimdra::LevelSlideSound: return LevelSlide();
    case glimdra::ClockSound: return Clock();
    case glimdra::LiftLandingSound: return LiftLanding();
    case glimdra::SecondTreasureSound: return TreasureTwo();
    case glimdra::HeartSound: return Heart();
    case glimdra::RotorSound: return Rotor();
    case glimdra::SwitchSound: return Switch();
    case glimdra::FootstepSound: return Footstep();
    // A slot without a case yields no samples and no error. The bank writer would still store it,
    // as a wave with a header and no data, so a new effect slot needs its case here.
    default: return {};
  }
}

}  // namespace soundgen
