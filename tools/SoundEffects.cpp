#include "tools/SoundEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/SoundMastering.h"

namespace stackraid::synth {
namespace {

// The player's shot: a short bright zap, a softened square gliding down
// from 1.8 kHz. Short enough to end before the next shot (0.15 s apart).
Signal Fire() {
  Oscillator tone;
  return Render(0.12, [&](double t) {
    return Harmonics(tone.Step(Glide(1800, 600, 0.12, t)), 7, 2) * std::exp(-t / 0.04);
  });
}

// An enemy's shot: lower and buzzier than the player's, a softened
// sawtooth gliding down from 560 Hz with a fast warble.
Signal ShotEnemy() {
  Oscillator tone, warble;
  return Render(0.22, [&](double t) {
    const double tremolo = 0.75 + 0.25 * Sine(warble.Step(36));
    return Harmonics(tone.Step(Glide(560, 160, 0.22, t)), 8, 1) * tremolo * std::exp(-t / 0.07);
  });
}

// A shot stopped by armour: the inharmonic partials of a struck metal bar,
// each dying at its own rate, over a low clank and a short bright tick.
Signal HitShield() {
  struct Partial {
    double frequency, amplitude, decay;
  };
  static constexpr Partial Partials[] = {
      {1250.0, 1.0, 0.12}, {3445.0, 0.55, 0.07}, {6755.0, 0.3, 0.04}, {11166.0, 0.15, 0.025}, {330.0, 0.7, 0.03}};
  Noise noise(0x5417);
  LowPass body;
  return Render(0.35, [&](double t) {
    double ring = 0;
    for (const Partial& p : Partials) ring += p.amplitude * Sine(p.frequency * t) * std::exp(-t / p.decay);
    const double hiss = noise.Next();
    const double tick = (hiss - body.Step(hiss, 2500)) * std::exp(-t / 0.005);
    return ring + 0.8 * tick;
  });
}

// A block chipped off: a short crunchy burst of held noise that coarsens
// and darkens as it dies.
Signal Explosion() {
  HeldNoise crunch(0xB10C);
  LowPass tone;
  return Render(0.28, [&](double t) {
    const double grain = crunch.Next(Glide(2, 14, 0.28, t));
    return tone.Step(grain, Glide(6000, 900, 0.28, t)) * std::exp(-t / 0.07);
  });
}

// An enemy destroyed: a noise blast whose brightness falls away over a
// deep thump.
Signal ExplosionEnemy() {
  Noise noise(0xE7E);
  LowPass first, second;
  Oscillator thump;
  return Render(0.7, [&](double t) {
    const double cutoff = Glide(4000, 160, 0.6, t);
    const double rumble = second.Step(first.Step(noise.Next(), cutoff), cutoff);
    const double boom = Sine(thump.Step(Glide(140, 42, 0.25, t))) * std::exp(-t / 0.12);
    return (2.0 * rumble + 0.8 * boom) * std::exp(-t / 0.2);
  });
}

// The player's ship destroyed: the longest blast, crunchy at first, with a
// tone falling through five octaves and a long sub boom.
Signal ExplosionPlayer() {
  Noise noise(0x91A7);
  HeldNoise crunch(0x5EED);
  LowPass first, second;
  Oscillator tone, sub;
  return Render(1.7, [&](double t) {
    const double cutoff = Glide(3500, 110, 1.5, t);
    const double debris = noise.Next() + crunch.Next(Glide(3, 30, 1.0, t));
    const double rumble = second.Step(first.Step(debris, cutoff), cutoff);
    const double fall = Harmonics(tone.Step(Glide(880, 28, 1.5, t)), 5, 2) * std::exp(-t / 0.8);
    const double boom = Sine(sub.Step(Glide(110, 32, 0.5, t))) * std::exp(-t / 0.3);
    return (1.6 * rumble + 0.9 * fall + 0.8 * boom) * std::exp(-t / 0.55);
  });
}

// A wave cleared: a rising C major arpeggio, the top C left ringing with a
// gentle vibrato.
Signal LevelDone() {
  struct Note {
    double start, frequency, decay;
  };
  static constexpr Note Notes[] = {
      {0.0, 523.25, 0.16}, {0.1, 659.26, 0.16}, {0.2, 783.99, 0.16}, {0.3, 1046.5, 0.3}, {0.3, 1567.98, 0.2}};
  std::array<Oscillator, std::size(Notes)> tones;
  Oscillator vibrato;
  return Render(1.2, [&](double t) {
    const double bend = 1.0 + 0.004 * Sine(vibrato.Step(6)) * std::min(1.0, t / 0.5);
    double sum = 0;
    for (size_t n = 0; n < std::size(Notes); ++n) {
      const double local = t - Notes[n].start;
      if (local < 0) continue;
      const double attack = std::min(1.0, local / 0.004);
      sum += Harmonics(tones[n].Step(Notes[n].frequency * bend), 5, 2) * attack * std::exp(-local / Notes[n].decay);
    }
    return sum;
  });
}

constexpr SoundEffect Effects[] = {
    {"Fire", "fire.wav", Fire},
    {"Shot.Enemy", "shot_enemy.wav", ShotEnemy},
    {"Hit.Shield", "hit_shield.wav", HitShield},
    {"Explosion", "explosion.wav", Explosion},
    {"Explosion.Enemy", "explosion_enemy.wav", ExplosionEnemy},
    {"Explosion.Player", "explosion_player.wav", ExplosionPlayer},
    {"Level.Done", "level_done.wav", LevelDone},
};

}  // namespace

std::span<const SoundEffect> SoundEffects() { return Effects; }

std::vector<int16_t> MakeSamples(const SoundEffect& effect) { return Master(effect.synthesise()); }

}  // namespace stackraid::synth
