/*
 * Synthesises mono sound effects and short music loops into float sample buffers, then encodes
 * them as Ogg Vorbis. Note mixes one oscillator into a buffer, with a frequency sweep, optional
 * vibrato and a linear attack and release. SynthEffect and SynthMusic pick voices and timings by
 * id, then scale each buffer to a fixed peak. Notes laid down with wrap fold their overflow back
 * to the buffer's start, so loops join without a gap. EncodeOgg writes the header pages first,
 * then feeds the samples to libvorbis in chunks and collects every page it produces.
 */
#include "tools/assetgen/synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/assetgen/canvas.h"

namespace assetpack {
namespace {

constexpr float kTau = 6.2831853f;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  // Vibrato, when above 0, is a frequency deviation in Hz applied at a fixed 6 Hz rate; attack and
  // release are in seconds.
  float f0 = 440, f1 = 440;  // frequency sweeps from f0 to f1
  float amp = 0.5f;
  float attack = 0.005f, release = 0.05f;
  float vibrato = 0;
};

// Adds a note of `dur` seconds at `start`; with `wrap` the tail folds back to the start.
void Note(std::vector<float>& buf, float start, float dur, const Voice& v, bool wrap = false, uint32_t seed = 1) {
  // The note runs for dur plus the release tail; sample counts are truncated to whole samples.
  const int n = int((dur + v.release) * kSampleRate), s0 = int(start * kSampleRate);
  Rng rng(seed);
  float phase = 0, noise = 0;
  for (int i = 0; i < n; ++i) {
    const float t = float(i) / kSampleRate;
    // The sweep reaches f1 at dur and stays there through the release.
    const float k = std::min(1.f, t / dur);
    const float f = v.f0 + (v.f1 - v.f0) * k + (v.vibrato > 0 ? std::sin(t * kTau * 6) * v.vibrato : 0.f);
    // The phase is kept in cycles within [0, 1), so a changing frequency never makes the waveform
    // jump.
    phase += f / kSampleRate;
    phase -= std::floor(phase);
    float x = 0;
    switch (v.wave) {
      case Wave::Sine: x = std::sin(phase * kTau); break;
      case Wave::Square: x = phase < 0.5f ? 0.6f : -0.6f; break;
      case Wave::Saw: x = (2 * phase - 1) * 0.6f; break;
      // The triangle is 1 at phase 0, falls to -1 at 0.5 and climbs back.
      case Wave::Triangle: x = 4 * std::fabs(phase - 0.5f) - 1; break;
      case Wave::Noise:
        // Noise is sample-and-hold: a new random value every kSampleRate / f samples. f is floored
        // at 50 Hz and the hold at one sample, so f sets the brightness.
        if (i % std::max(1, int(kSampleRate / std::max(50.f, f))) == 0) noise = rng.Range(-1, 1);
        x = noise;
        break;
    }
    // The attack and release are floored at 1 ms so neither ramp divides by zero.
    float env = std::min(1.f, t / std::max(0.001f, v.attack));
    // After dur the level falls linearly, reaching zero once the release time has passed.
    if (t > dur) env *= std::max(0.f, 1.f - (t - dur) / std::max(0.001f, v.release));
    int at = s0 + i;
    // With wrap, samples past the end land at the start; without it, out-of-range samples are
    // dropped by the bounds check.
    if (wrap) at %= int(buf.size());
    if (at >= 0 && at < int(buf.size())) buf[at] += x * env * v.amp;
  }
}

std::vector<float> Seconds(float s) { return std::vector<float>(size_t(s * kSampleRate), 0.f); }

Voice V(Wave w, float f0, float f1, float amp, float attack = 0.003f, float release = 0.05f) {
  Voice v;
  v.wave = w, v.f0 = f0, v.f1 = f1, v.amp = amp, v.attack = attack, v.release = release;
  return v;
}

// Scales the buffer so its largest absolute sample equals peak; a silent buffer is left as is.
void Normalise(std::vector<float>& b, float peak) {
  float m = 0;
  for (float x : b) m = std::max(m, std::fabs(x));
  if (m > 0)
    for (float& x : b) x *= peak / m;
}

}  // namespace

// Each case sizes its buffer, then layers one or more notes. Because of the final normalise, amp
// values only set the balance between voices inside one effect. Ids with no case get a 0.1-second
// 1 kHz beep.
std::vector<float> SynthEffect(int r) {
  using W = Wave;
  std::vector<float> b;
  switch (r) {
    case SeCursor: b = Seconds(0.08f); Note(b, 0, 0.03f, V(W::Square, 1400, 1400, 0.4f)); break;
    case SeDecide: b = Seconds(0.35f); Note(b, 0, 0.08f, V(W::Square, 880, 880, 0.4f)); Note(b, 0.08f, 0.15f, V(W::Square, 1320, 1320, 0.4f)); break;
    // Decide1 and Decide2 differ only in the second note, 990 Hz or 1320 Hz.
    case SeDecide1: case SeDecide2: b = Seconds(0.3f); Note(b, 0, 0.06f, V(W::Triangle, 660, 660, 0.6f)); Note(b, 0.06f, 0.12f, V(W::Triangle, r == SeDecide1 ? 990 : 1320, r == SeDecide1 ? 990 : 1320, 0.6f)); break;
    case SeMachineCursor: b = Seconds(0.08f); Note(b, 0, 0.03f, V(W::Triangle, 1800, 1600, 0.5f)); break;
    case SeUndecide: b = Seconds(0.25f); Note(b, 0, 0.15f, V(W::Triangle, 900, 500, 0.6f)); break;
    case SeCant: case SeRefused:
      b = Seconds(0.35f);
      Note(b, 0, 0.1f, V(W::Square, 150, 140, 0.5f));
      Note(b, 0.14f, 0.12f, V(W::Square, 120, 110, 0.5f));
      break;
    // Four 15 ms clicks, 50 ms apart, starting at 1000 or 1150 Hz in turn and sweeping to 1000.
    case SeText: b = Seconds(0.2f); for (int i = 0; i < 4; ++i) Note(b, i * 0.05f, 0.015f, V(W::Square, 1000 + 150 * (i % 2), 1000, 0.3f)); break;
    case SeHitStrike: b = Seconds(0.25f); Note(b, 0, 0.06f, V(W::Noise, 3000, 800, 0.8f)); Note(b, 0, 0.1f, V(W::Sine, 160, 60, 0.9f)); break;
    case SeHitFire1: b = Seconds(0.4f); Note(b, 0, 0.3f, V(W::Noise, 6000, 1500, 0.7f, 0.01f, 0.08f)); break;
    case SeHitFire2: b = Seconds(0.6f); Note(b, 0, 0.4f, V(W::Noise, 1200, 200, 0.9f)); Note(b, 0, 0.3f, V(W::Sine, 90, 40, 0.9f)); break;
    case SeHitLight: b = Seconds(0.3f); Note(b, 0, 0.2f, V(W::Saw, 2400, 600, 0.5f)); break;
    case SeHitWind: b = Seconds(0.3f); Note(b, 0, 0.18f, V(W::Noise, 9000, 3000, 0.6f, 0.03f)); break;
    case SeBreak: b = Seconds(0.5f); Note(b, 0, 0.05f, V(W::Noise, 8000, 8000, 0.9f)); Note(b, 0.02f, 0.3f, V(W::Square, 400, 90, 0.6f)); break;
    case SeDown: b = Seconds(0.7f); Note(b, 0, 0.5f, V(W::Triangle, 500, 80, 0.8f)); Note(b, 0.4f, 0.1f, V(W::Noise, 800, 300, 0.5f)); break;
    case SeCollect: b = Seconds(0.6f); { Voice v = V(W::Sine, 700, 900, 0.6f); v.vibrato = 80; Note(b, 0, 0.5f, v); } break;
    // Four rising notes, each 1.26 times the one before: 1046.5, about 1319, 1661 and 2093 Hz.
    case SeItem: b = Seconds(0.5f); for (int i = 0; i < 4; ++i) Note(b, i * 0.06f, 0.08f, V(W::Triangle, 1046.5f * std::pow(1.26f, float(i)), 1046.5f * std::pow(1.26f, float(i)), 0.5f)); break;
    case SeWhoosh: b = Seconds(0.35f); Note(b, 0, 0.25f, V(W::Noise, 1500, 5000, 0.6f, 0.08f, 0.1f)); break;
    case SeSwing: b = Seconds(0.3f); Note(b, 0, 0.15f, V(W::Noise, 4000, 1200, 0.7f, 0.02f)); break;
    case SeStep: b = Seconds(0.15f); Note(b, 0, 0.03f, V(W::Noise, 700, 400, 0.6f)); break;
    case SeReturnOut: b = Seconds(0.8f); Note(b, 0, 0.15f, V(W::Sine, 784, 784, 0.5f)); Note(b, 0.15f, 0.4f, V(W::Sine, 1175, 1175, 0.5f, 0.003f, 0.2f)); break;
    case SeDoor: b = Seconds(0.8f); Note(b, 0, 0.6f, V(W::Noise, 500, 300, 0.6f, 0.1f, 0.1f)); break;
    case SeAlarm: b = Seconds(1.2f); for (int i = 0; i < 3; ++i) Note(b, i * 0.4f, 0.3f, V(W::Square, 880, 660, 0.4f)); break;
    case SeWake: case SeWake2: b = Seconds(1.2f); Note(b, 0, 1.f, V(W::Sine, r == SeWake ? 220 : 440, r == SeWake ? 660 : 1320, 0.6f, 0.5f, 0.2f)); break;
    case SeWhiteout: b = Seconds(1.5f); Note(b, 0, 1.3f, V(W::Noise, 2000, 9000, 0.6f, 1.0f, 0.2f)); break;
    case SeCurse: b = Seconds(0.6f); Note(b, 0, 0.4f, V(W::Saw, 200, 120, 0.5f)); Note(b, 0, 0.4f, V(W::Noise, 3000, 1000, 0.3f)); break;
    case SeMiniFire: b = Seconds(0.3f); Note(b, 0, 0.15f, V(W::Noise, 2500, 600, 0.7f)); break;
    case SeTower: case SeFireLoop: case SeStorm:
      b = Seconds(1.0f);
      // A one-second looping noise bed. The 1 ms attack and release keep the ends flat, and wrap
      // folds the release tail onto the start.
      Note(b, 0, 1.0f, V(W::Noise, r == SeTower ? 300 : r == SeStorm ? 5000 : 1500, r == SeTower ? 300 : r == SeStorm ? 5000 : 1500, 0.6f, 0.001f, 0.001f), true);
      break;
    case SeBullet: b = Seconds(0.25f); Note(b, 0, 0.1f, V(W::Square, 1200, 300, 0.5f)); break;
    case SeArrow: b = Seconds(0.3f); Note(b, 0, 0.2f, V(W::Triangle, 1800, 900, 0.5f)); Note(b, 0, 0.1f, V(W::Noise, 6000, 3000, 0.3f)); break;
    case SeFloorHum: case SeHum: case SeBossLoop: case SeLoopA: case SeLoopB: case SeHeavyStep:
      b = Seconds(1.0f);
      {
        const float base[] = {110, 70, 55, 90, 130, 60};
        // idx 5 is selected for HeavyStep, but that branch never reads base.
        const int idx = r == SeFloorHum ? 0 : r == SeHum ? 1 : r == SeBossLoop ? 2 : r == SeLoopA ? 3 : r == SeLoopB ? 4 : 5;
        if (r == SeHeavyStep) {
          // Two thuds, half a second apart, in a one-second buffer.
          Note(b, 0, 0.1f, V(W::Sine, 80, 40, 0.9f));
          Note(b, 0.5f, 0.1f, V(W::Sine, 80, 40, 0.9f));
        } else {
          // A sawtooth on the base frequency plus a sine an octave up, both wrapped, so the hum
          // loops.
          Note(b, 0, 1.0f, V(W::Saw, base[idx], base[idx], 0.4f, 0.001f, 0.001f), true);
          Note(b, 0, 1.0f, V(W::Sine, base[idx] * 2, base[idx] * 2, 0.3f, 0.001f, 0.001f), true);
        }
      }
      break;
    case SeCircle: case SeMachineWake: case SeHelpOpen: b = Seconds(0.8f); Note(b, 0, 0.6f, V(W::Triangle, 400, r == SeCircle ? 1200 : 900, 0.5f, 0.1f, 0.15f)); break;
    case SeStrikeLow: b = Seconds(0.3f); Note(b, 0, 0.12f, V(W::Noise, 2000, 500, 0.7f)); Note(b, 0, 0.1f, V(W::Square, 220, 110, 0.4f)); break;
    case SeStomp: b = Seconds(0.3f); Note(b, 0, 0.12f, V(W::Sine, 70, 35, 1.0f)); break;
    case SeSlam: b = Seconds(1.0f); Note(b, 0, 0.9f, V(W::Saw, 60, 180, 0.5f, 0.3f)); break;
    case SeImpact: b = Seconds(0.9f); Note(b, 0, 0.6f, V(W::Noise, 900, 100, 1.f)); Note(b, 0, 0.5f, V(W::Sine, 60, 30, 1.f)); break;
    case SeSmog: b = Seconds(1.0f); Note(b, 0, 0.9f, V(W::Noise, 7000, 5000, 0.5f, 0.2f, 0.1f)); break;
    case SeStatusUp: b = Seconds(0.6f); Note(b, 0, 0.4f, V(W::Square, 300, 900, 0.4f)); break;
    case SeStatusEnd: b = Seconds(0.6f); Note(b, 0, 0.4f, V(W::Square, 900, 300, 0.4f)); break;
    case SeRestWake: b = Seconds(0.4f); Note(b, 0, 0.2f, V(W::Sine, 660, 660, 0.5f)); Note(b, 0.1f, 0.2f, V(W::Sine, 990, 990, 0.4f)); break;
    case SeRestEnd: b = Seconds(0.4f); Note(b, 0, 0.2f, V(W::Sine, 990, 990, 0.5f)); Note(b, 0.1f, 0.2f, V(W::Sine, 660, 660, 0.4f)); break;
    case SeGate: b = Seconds(1.2f); { Voice v = V(W::Sine, 200, 1600, 0.6f, 0.2f, 0.3f); v.vibrato = 30; Note(b, 0, 0.9f, v); } break;
    case SeDash: b = Seconds(0.4f); Note(b, 0, 0.3f, V(W::Noise, 1000, 6000, 0.7f, 0.02f)); break;
    case SeCue: b = Seconds(0.4f); Note(b, 0, 0.1f, V(W::Square, 1600, 1600, 0.4f)); Note(b, 0.12f, 0.1f, V(W::Square, 1600, 1600, 0.4f)); break;
    case SeVanish: b = Seconds(0.5f); Note(b, 0, 0.35f, V(W::Sine, 1500, 200, 0.6f)); break;
    case SeAppear: b = Seconds(0.5f); Note(b, 0, 0.35f, V(W::Sine, 200, 1500, 0.6f)); break;
    case SeAura: b = Seconds(1.0f); { Voice v = V(W::Triangle, 220, 220, 0.5f, 0.001f, 0.001f); v.vibrato = 20; Note(b, 0, 1.f, v, true); } break;
    case SeBlast: b = Seconds(1.0f); Note(b, 0, 0.8f, V(W::Noise, 400, 2000, 0.8f, 0.05f, 0.1f)); break;
    case SeWave: b = Seconds(0.5f); Note(b, 0, 0.3f, V(W::Sine, 300, 700, 0.6f)); Note(b, 0, 0.3f, V(W::Noise, 3000, 3000, 0.2f)); break;
    case SeSoldier: case SeSoldier2: b = Seconds(0.35f); Note(b, 0, 0.12f, V(W::Square, r == SeSoldier ? 500 : 350, 150, 0.5f)); Note(b, 0, 0.1f, V(W::Noise, 4000, 2000, 0.4f)); break;
    // Six notes, 0.15 s apart, each sweeping down to 0 Hz; the start rises 12% per note, so rain
    // runs from 500 to 800 Hz.
    case SeRain: case SeHeal: b = Seconds(1.2f); for (int i = 0; i < 6; ++i) Note(b, i * 0.15f, 0.12f, V(W::Sine, (r == SeRain ? 500.f : 700.f) * (1 + 0.12f * i), 0, 0.4f)); break;
    case SeCleave: b = Seconds(0.5f); Note(b, 0, 0.3f, V(W::Noise, 1500, 300, 0.8f, 0.05f)); Note(b, 0.12f, 0.2f, V(W::Sine, 120, 50, 0.9f)); break;
    case SeCharge: b = Seconds(0.2f); Note(b, 0, 0.08f, V(W::Sine, 1200, 1800, 0.5f)); break;
    case SeRelease: b = Seconds(0.8f); Note(b, 0, 0.6f, V(W::Noise, 6000, 500, 0.8f)); Note(b, 0, 0.5f, V(W::Saw, 300, 80, 0.5f)); break;
    default: b = Seconds(0.2f); Note(b, 0, 0.1f, V(W::Sine, 1000, 1000, 0.5f)); break;
  }
  Normalise(b, 0.8f);
  return b;
}

// track indexes the nine-entry table, so only 0..8 are valid. The buffer holds 4 bars of 4 beats;
// at 120 bpm a beat is 0.5 s, giving 8 s.
std::vector<float> SynthMusic(int track) {
  struct Track {
    float bpm;
    float root;       // Hz
    int scale[7];     // semitones
    Wave lead, bass;
    int melody[16];   // scale degrees, -1 rest
    int bassLine[8];
    bool drums;
  };
  static constexpr Track kTracks[9] = {
      {72, 220.f, {0, 2, 3, 5, 7, 8, 10}, Wave::Sine, Wave::Triangle, {4, -1, 3, 2, 0, -1, 2, -1, 4, 5, 4, 3, 2, -1, 0, -1}, {0, 0, 5, 5, 3, 3, 4, 4}, false},
      {90, 261.6f, {0, 2, 4, 5, 7, 9, 11}, Wave::Triangle, Wave::Sine, {0, 2, 4, 2, 5, 4, 2, -1, 0, 2, 4, 6, 5, -1, 4, -1}, {0, 0, 3, 3, 5, 5, 4, 4}, false},
      {150, 196.f, {0, 2, 3, 5, 7, 8, 10}, Wave::Square, Wave::Saw, {0, 0, 3, 0, 4, 3, 2, 0, 0, 0, 5, 4, 3, 2, 1, 2}, {0, 0, 0, 0, 5, 5, 6, 6}, true},
      {60, 174.6f, {0, 1, 4, 5, 7, 8, 10}, Wave::Sine, Wave::Sine, {0, -1, -1, 1, 2, -1, -1, -1, 4, -1, 2, -1, 1, -1, -1, -1}, {0, 0, 0, 0, 0, 0, 1, 1}, false},
      {110, 146.8f, {0, 2, 3, 5, 7, 8, 11}, Wave::Saw, Wave::Square, {0, -1, 0, 3, -1, 2, -1, 1, 0, -1, 0, 4, -1, 3, -1, 6}, {0, 0, 0, 0, 3, 3, 4, 4}, true},
      {100, 329.6f, {0, 2, 4, 7, 9, 12, 14}, Wave::Triangle, Wave::Sine, {0, 1, 2, 3, 4, 3, 2, 1, 0, 2, 4, 6, 5, 3, 1, -1}, {0, 0, 2, 2, 3, 3, 1, 1}, false},
      {170, 220.f, {0, 2, 3, 5, 7, 8, 10}, Wave::Saw, Wave::Saw, {0, 4, 0, 4, 5, 4, 3, 2, 0, 4, 0, 4, 6, 5, 4, 3}, {0, 0, 0, 0, 5, 5, 3, 4}, true},
      {120, 293.7f, {0, 2, 4, 5, 7, 9, 11}, Wave::Square, Wave::Triangle, {0, -1, 4, -1, 0, -1, 4, 3, 2, -1, 3, -1, 4, -1, 0, -1}, {0, 4, 0, 4, 3, 4, 0, 4}, true},
      {130, 123.5f, {0, 1, 3, 5, 6, 8, 10}, Wave::Saw, Wave::Saw, {0, 0, 1, 0, 4, 3, 1, 0, 0, 0, 1, 3, 6, 4, 3, 1}, {0, 0, 1, 1, 0, 0, 4, 3}, true},
  };
  const Track& t = kTracks[track];
  const float beat = 60.f / t.bpm, bars = 4;
  std::vector<float> b(size_t(bars * 4 * beat * kSampleRate), 0.f);
  auto freq = [&](int degree, float octave) {
    // The degree modulo 7 picks the scale step, and degree / 7 adds whole octaves; the double
    // modulo keeps the index in range for negative degrees. Root 220 with degree 4 of
    // {0,2,3,5,7,8,10} is 7 semitones up, about 329.6 Hz; degree 8 is 2 + 12 = 14 semitones up.
    return t.root * octave * std::pow(2.f, (t.scale[((degree % 7) + 7) % 7] + 12 * (degree / 7)) / 12.f);
  };
  // Two passes of 16 eighth notes fill all 16 beats. The second pass lifts every fourth note by
  // two degrees, and each note lasts 90% of its eighth.
  for (int rep = 0; rep < 2; ++rep)
    for (int i = 0; i < 16; ++i) {
      if (t.melody[i] < 0) continue;
      Voice v = V(t.lead, freq(t.melody[i] + (rep == 1 && i % 4 == 0 ? 2 : 0), 1), 0, 0.22f, 0.01f, 0.12f);
      v.f1 = v.f0;
      v.vibrato = t.lead == Wave::Sine ? 3.f : 0.f;
      // wrap folds the last notes' release tails onto the start so the loop joins smoothly; the
      // seed comes from the step index.
      Note(b, (rep * 16 + i) * beat / 2, beat / 2 * 0.9f, v, true, uint32_t(i));
    }
  for (int i = 0; i < 8; ++i) {
    // The bass plays two octaves below the root: eight notes of two beats each, covering all 16
    // beats.
    Voice v = V(t.bass, freq(t.bassLine[i], 0.25f), 0, 0.3f, 0.01f, 0.1f);
    v.f1 = v.f0;
    Note(b, i * 2 * beat, 2 * beat * 0.95f, v, true);
  }
  if (t.drums)
    for (int i = 0; i < 16; ++i) {
      // A falling sine kick on each beat and a short noise hit on each off-beat.
      Note(b, i * beat, 0.06f, V(Wave::Sine, 120, 40, 0.5f), true);
      Note(b, i * beat + beat / 2, 0.03f, V(Wave::Noise, 8000, 8000, 0.15f), true, uint32_t(100 + i));
    }
  Normalise(b, 0.7f);
  return b;
}

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int serial, float quality) {
  std::vector<unsigned char> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Mono at kSampleRate with variable bitrate; if setup fails, an empty vector is returned.
  if (vorbis_encode_init_vbr(&vi, 1, kSampleRate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "tiva_assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  ogg_packet header, comments, code;
  // The three header packets are flushed as complete pages before any audio is submitted.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &code);
  ogg_page og;
  auto emit = [&out](const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  };
  while (ogg_stream_flush(&os, &og) != 0) emit(og);
  size_t at = 0;
  bool eos = false;
  while (!eos) {
    // Up to 4096 samples per round; once every sample has been consumed the chunk is 0, and
    // writing 0 samples tells the encoder the stream has ended. Empty input ends on the first
    // round.
    const size_t chunk = std::min<size_t>(4096, samples.size() - at);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, int(chunk));
      // The samples are copied into channel 0, the only channel.
      std::memcpy(buffer[0], samples.data() + at, chunk * sizeof(float));
      vorbis_analysis_wrote(&vd, int(chunk));
      at += chunk;
    }
    // Each finished block is analysed, passed through bitrate management, and its packets are
    // paged out as pages fill.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          emit(og);
          if (ogg_page_eos(&og) != 0) eos = true;
        }
      }
    }
    // The round that signalled the end also ends the loop, whether or not a page with the end flag
    // has appeared yet.
    if (chunk == 0) eos = true;
  }
  while (ogg_stream_flush(&os, &og) != 0) emit(og);
  // Encoder state is released in the reverse order it was set up.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace assetpack
