// boxhall-synth-sounds: makes the seven message-box sounds and the step click from nothing but
// arithmetic.
//
// Every sound is built here so that the game ships no recording from anywhere else. The
// voice-like sounds use additive synthesis: the harmonics of a gliding pitch, each weighted by
// three formant resonances, so the vowels can move smoothly and nothing aliases. The chimes and
// bells are sums of decaying partials, the applause a crowd of short filtered noise bursts.
// Random numbers come from a fixed seed, so a rerun gives byte-identical files.
//
// Usage: boxhall-synth-sounds OUTPUT_FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

// Low enough to keep each file a few kilobytes, high enough for clear vowels and claps.
constexpr int kSampleRate = 11025;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using TSamples = std::vector<double>;

int SampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

// Adds `part` into `mix` starting at `at` seconds, growing `mix` as needed.
void MixAt(TSamples& mix, const TSamples& part, double at, double gain = 1.0) {
  const size_t start = static_cast<size_t>(SampleCount(at));
  if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0);
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += gain * part[i];
}

// Scales the sound so its loudest sample reaches `peak`, and fades the last few milliseconds so
// the file never ends on a click.
void Finish(TSamples& s, double peak) {
  double loudest = 0.0;
  for (double v : s) loudest = std::max(loudest, std::abs(v));
  if (loudest > 0.0) {
    for (double& v : s) v *= peak / loudest;
  }
  const int fade = std::min<int>(SampleCount(0.012), static_cast<int>(s.size()));
  for (int i = 0; i < fade; ++i) {
    s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
  }
}

// ---------------------------------------------------------------------------------------------
// Voice

struct TFormants {
  double f1, f2, f3;
};

// Formant frequencies of a light, friendly voice (Hz).
constexpr TFormants kVowelOh{480, 860, 2550};   // "oh"
constexpr TFormants kVowelOo{330, 780, 2350};   // "oo"
constexpr TFormants kVowelUh{680, 1220, 2600};  // "uh"
constexpr TFormants kVowelEh{520, 1950, 2650};  // the start of "ay"
constexpr TFormants kVowelEe{380, 2300, 2950};  // the end of "ay"
constexpr TFormants kNasal{270, 1150, 2500};    // the murmur of "n"

// One stretch of voicing: pitch and formants glide linearly from start to end.
struct TVoiceSegment {
  double seconds;
  double pitchFrom, pitchTo;
  TFormants from, to;
  double loudness;  // relative level; the nasal murmur is quieter than a vowel
};

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// Gain of a second-order resonance at frequency f, 1 at f = 0, peaking near `centre`.
double Resonance(double f, double centre, double bandwidth) {
  const double c2 = centre * centre;
  return c2 / std::sqrt((c2 - f * f) * (c2 - f * f) + (bandwidth * f) * (bandwidth * f));
}

// Renders segments back to back with one continuous phase, so pitch glides have no seams.
// Formants and loudness follow their targets through a short smoother, the way a mouth moves
// from one sound into the next. Voicing fades in after silence and out before it; `gapAfter`
// seconds of silence (a stop consonant) can follow any segment.
TSamples Voice(const std::vector<TVoiceSegment>& segments, const std::vector<double>& gapAfter) {
  TSamples out;
  double phase = 0.0;
  const double glide = 1.0 - std::exp(-1.0 / (0.018 * kSampleRate));  // about 18 ms
  TFormants fm = segments.front().from;
  double loudness = segments.front().loudness;
  const int attack = SampleCount(0.025);
  const int release = SampleCount(0.05);
  for (size_t s = 0; s < segments.size(); ++s) {
    const TVoiceSegment& seg = segments[s];
    const bool afterSilence = s == 0 || (s - 1 < gapAfter.size() && gapAfter[s - 1] > 0.0);
    const bool beforeSilence =
        s + 1 == segments.size() || (s < gapAfter.size() && gapAfter[s] > 0.0);
    const int n = SampleCount(seg.seconds);
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double vibrato =
          1.0 + 0.012 * std::sin(kTwoPi * 5.5 * (out.size() / double(kSampleRate)));
      const double f0 = Lerp(seg.pitchFrom, seg.pitchTo, t) * vibrato;
      fm.f1 += glide * (Lerp(seg.from.f1, seg.to.f1, t) - fm.f1);
      fm.f2 += glide * (Lerp(seg.from.f2, seg.to.f2, t) - fm.f2);
      fm.f3 += glide * (Lerp(seg.from.f3, seg.to.f3, t) - fm.f3);
      loudness += glide * (seg.loudness - loudness);
      phase += kTwoPi * f0 / kSampleRate;
      double v = 0.0;
      for (int k = 1; k * f0 < 0.45 * kSampleRate; ++k) {
        const double f = k * f0;
        // The glottal source falls off about 12 dB per octave and the lips give back 6 dB, so the
        // harmonics fall as 1/k before the formants shape the vowel.
        // Harmonics fade out towards the top instead of popping in and out as the pitch moves.
        const double top = std::clamp((0.45 * kSampleRate - f) / (0.07 * kSampleRate), 0.0, 1.0);
        const double gain =
            top * Resonance(f, fm.f1, 90) * Resonance(f, fm.f2, 120) * Resonance(f, fm.f3, 200) / k;
        v += gain * std::sin(k * phase);
      }
      double env = 1.0;
      if (afterSilence && i < attack) env = 0.5 - 0.5 * std::cos(std::numbers::pi * i / attack);
      if (beforeSilence && n - i < release) {
        env *= 0.5 - 0.5 * std::cos(std::numbers::pi * (n - i) / release);
      }
      out.push_back(v * env * loudness);
    }
    if (s < gapAfter.size() && gapAfter[s] > 0.0) {
      out.resize(out.size() + SampleCount(gapAfter[s]), 0.0);
    }
  }
  return out;
}

// A short puff of filtered noise: the release of a "k".
TSamples Burst(std::mt19937& rng, double seconds, double centre) {
  std::normal_distribution<double> noise(0.0, 1.0);
  TSamples out(SampleCount(seconds));
  // Two-pole band-pass resonator.
  const double r = 0.9;
  const double a1 = 2 * r * std::cos(kTwoPi * centre / kSampleRate), a2 = -r * r;
  double y1 = 0, y2 = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double env = std::exp(-static_cast<double>(i) / SampleCount(0.008));
    const double y = (1 - r) * noise(rng) * env + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    out[i] = y;
  }
  return out;
}

TSamples OhNo() {
  // "oh" high and worried, a short nasal "n", then a long falling "no".
  TSamples s = Voice({{0.20, 300, 278, kVowelOh, kVowelOh, 1.0},
                      {0.07, 278, 266, kNasal, kNasal, 0.35},
                      {0.36, 266, 175, kVowelOh, kVowelOo, 1.0}},
                     {});
  Finish(s, 0.7);
  return s;
}

TSamples Okay() {
  std::mt19937 rng(7);
  // "o", the closure and release of "k", then "ay" gliding towards "ee" with a settling pitch.
  TSamples s =
      Voice({{0.17, 225, 235, kVowelOh, kVowelOh, 1.0}, {0.30, 265, 205, kVowelEh, kVowelEe, 1.0}},
            {0.06});
  MixAt(s, Burst(rng, 0.03, 2200), 0.17 + 0.045, 0.4);
  Finish(s, 0.7);
  return s;
}

TSamples Oooh() {
  // An impressed "oooh": the pitch swoops up and slowly down, the vowel opens a little.
  TSamples s = Voice(
      {{0.22, 210, 330, kVowelOo, kVowelOo, 1.0}, {0.42, 330, 205, kVowelOo, kVowelOh, 1.0}}, {});
  Finish(s, 0.7);
  return s;
}

TSamples UhOh() {
  // Two notes a minor third apart, the second lower: "uh", a catch in the throat, "oh".
  TSamples s =
      Voice({{0.17, 320, 315, kVowelUh, kVowelUh, 1.0}, {0.32, 268, 255, kVowelOh, kVowelOh, 1.0}},
            {0.05});
  Finish(s, 0.7);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Chimes and bells

struct TPartial {
  double ratio;      // frequency as a multiple of the note
  double amplitude;  // starting level
  double decay;      // seconds to fall to 1/e
};

// A struck note: partials that start together after a 3 ms attack and die away separately.
TSamples Struck(double frequency, double seconds, const std::vector<TPartial>& partials) {
  TSamples out(SampleCount(seconds), 0.0);
  const int attack = SampleCount(0.004);
  const int release = SampleCount(0.06);
  for (const TPartial& p : partials) {
    const double f = frequency * p.ratio;
    if (f >= 0.45 * kSampleRate) continue;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      double env = p.amplitude * std::exp(-t / p.decay);
      if (static_cast<int>(i) < attack) env *= static_cast<double>(i) / attack;
      // A note cut short would click; let it fade over its last 60 ms instead.
      const int left = static_cast<int>(out.size() - i);
      if (left < release) env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
      out[i] += env * std::sin(kTwoPi * f * t);
    }
  }
  return out;
}

TSamples Yes() {
  // A bright chime, G5 then C6: the rising fourth of something that worked out.
  const std::vector<TPartial> chime{
      {1.0, 1.0, 0.28}, {2.0, 0.35, 0.12}, {3.0, 0.12, 0.06}, {4.07, 0.08, 0.04}};
  TSamples s;
  MixAt(s, Struck(783.99, 0.5, chime), 0.0);
  MixAt(s, Struck(1046.50, 0.50, chime), 0.13);
  Finish(s, 0.7);
  return s;
}

TSamples DingDong() {
  // Two bell strokes, E5 then C5, with the slightly stretched partials of a small bell.
  const std::vector<TPartial> bell{{0.5, 0.25, 0.55},  {1.0, 1.0, 0.45},  {2.01, 0.45, 0.25},
                                   {2.42, 0.30, 0.18}, {3.0, 0.18, 0.12}, {4.17, 0.10, 0.08}};
  TSamples s;
  MixAt(s, Struck(659.26, 0.9, bell), 0.0);
  MixAt(s, Struck(523.25, 0.62, bell), 0.36);
  Finish(s, 0.7);
  return s;
}

TSamples Step() {
  // The keeper's step: 5 ms of 100 Hz (half a cycle, a soft thump) with a faint 2 kHz tick on
  // top, so that small speakers that cannot play 100 Hz still give a click.
  const int n = SampleCount(0.005);
  TSamples s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double window = std::sin(std::numbers::pi * i / n);  // no click at either end
    s[static_cast<size_t>(i)] =
        window * (std::sin(kTwoPi * 100.0 * t) + 0.35 * std::sin(kTwoPi * 2000.0 * t));
  }
  double loudest = 0.0;
  for (double v : s) loudest = std::max(loudest, std::abs(v));
  for (double& v : s) v *= 0.5 / loudest;
  return s;
}

// ---------------------------------------------------------------------------------------------
// Applause

TSamples Applause() {
  std::mt19937 rng(42);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> noise(0.0, 1.0);
  const double seconds = 1.0;
  TSamples s(SampleCount(seconds), 0.0);
  // A few dozen hands: claps arrive at random, each a decaying burst with its own colour.
  const int claps = 160;
  for (int c = 0; c < claps; ++c) {
    const double at = unit(rng) * (seconds - 0.05);
    const double centre = 900 + unit(rng) * 1500;
    const double r = 0.80 + 0.1 * unit(rng);
    const double a1 = 2 * r * std::cos(kTwoPi * centre / kSampleRate), a2 = -r * r;
    const double level = 0.5 + 0.5 * unit(rng);
    const double decay = 0.004 + 0.006 * unit(rng);
    double y1 = 0, y2 = 0;
    const size_t start = static_cast<size_t>(SampleCount(at));
    for (int i = 0; i < SampleCount(0.04) && start + i < s.size(); ++i) {
      const double env = std::exp(-i / (decay * kSampleRate));
      const double y = (1 - r) * noise(rng) * env + a1 * y1 + a2 * y2;
      y2 = y1;
      y1 = y;
      s[start + i] += level * y;
    }
  }
  // The crowd swells in quickly and dies away over the last third.
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double env = std::min(1.0, t / 0.06);
    if (t > 0.65) env *= std::max(0.0, 1.0 - (t - 0.65) / (seconds - 0.65));
    s[i] *= env;
  }
  // Single loud claps would set the level for the whole crowd; a soft limiter evens them out.
  Finish(s, 1.0);
  for (double& v : s) v = std::tanh(2.5 * v) / std::tanh(2.5);
  Finish(s, 0.6);
  return s;
}

// ---------------------------------------------------------------------------------------------
// WAV file

void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Writes a mono 16-bit PCM RIFF file. Returns false with `err` naming the file on failure.
bool WriteWav(const std::filesystem::path& path, const TSamples& samples, std::string* err) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out;
  out += "RIFF";
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);               // size of the format chunk
  PutLe(out, 1, 2);                // PCM
  PutLe(out, 1, 2);                // mono
  PutLe(out, kSampleRate, 4);      // samples per second
  PutLe(out, kSampleRate * 2, 4);  // bytes per second
  PutLe(out, 2, 2);                // bytes per sample frame
  PutLe(out, 16, 2);               // bits per sample
  out += "data";
  PutLe(out, dataBytes, 4);
  for (double v : samples) {
    const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    PutLe(out, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF, 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  file.close();
  if (!file) {
    *err = path.string() + ": cannot write the sound file";
    return false;
  }
  return true;
}

struct TSound {
  const char* fileName;
  TSamples (*make)();
};

// In the order of the sound list.
const TSound kSounds[] = {
    {"applause.wav", Applause},  {"oh-no.wav", OhNo}, {"okay.wav", Okay},
    {"oooh.wav", Oooh},          {"uh-oh.wav", UhOh}, {"yes.wav", Yes},
    {"ding-dong.wav", DingDong}, {"step.wav", Step},  // not in the list: the step tone
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: boxhall-synth-sounds OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const TSound& sound : kSounds) {
    std::string err;
    if (!WriteWav(folder / sound.fileName, sound.make(), &err)) {
      std::cerr << "error: " << err << '\n';
      return 1;
    }
    std::cout << (folder / sound.fileName).string() << '\n';
  }
  return 0;
}
