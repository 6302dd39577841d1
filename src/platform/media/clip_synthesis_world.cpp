// The sounds of the world: steps on grass and on the road, the car's engine, tyres and door, and
// the places' ambience (the mall's murmur, the park's birds, the gym).

#include <cmath>
#include <random>

#include "platform/media/clip_score.h"

namespace fd::clips {

namespace {

// Two steps a second, the second foot a little lighter; `thump` Hz and `bright` (0..1, the
// noise's low-pass) give the surface.
AudioClip Steps(std::string_view name, double thump, double thumpLevel, double bright, double scuff,
                unsigned seed) {
    Score s(1.0);
    for (const auto& [at, level] : {std::pair{0.01, 1.0}, std::pair{0.51, 0.85}}) {
        s.Note(at, 0.1, thump, thumpLevel * level, {{1, 1}, {2, 0.3}}, {0.001, 0.018, 0.03});
        s.Noise(at, 0.12, level, bright, {0.001, 0.02, 0.04}, seed);
        // the foot rolls off: a longer, softer scuff
        s.Noise(at + 0.04, 0.2, scuff * level, bright * 0.7, {0.02, 0.05, 0.08}, seed + 7);
        seed += 13;
    }
    return s.Finish(name, 0.45);
}

}  // namespace

// Grass: a soft, bright rustle with hardly a thump.
AudioClip FootstepsGrass() {
    return Steps("footsteps_grass", 70, 0.25, 0.55, 0.8, 31);
}

// The road and pavements: a crisp heel click over a firm knock.
AudioClip FootstepsRoad() {
    return Steps("footsteps_road", 150, 0.7, 0.75, 0.25, 57);
}

// The engine at idle: a 60 Hz four-cylinder hum with its overtones and a 15 Hz firing pulse.
// Every partial fits a whole number of cycles in the second, so the loop has no seam; the
// source's pitch raises it with the car's speed.
AudioClip Engine() {
    constexpr double kLength = 1.0;
    Score s(kLength + 0.1);
    s.Note(0, kLength + 0.1, 60, 1.0,
           {{0.5, 0.5}, {1, 1}, {2, 0.7}, {3, 0.45}, {4, 0.3}, {5, 0.18}, {6, 0.12}, {8, 0.06}},
           {0, 0, 0});
    s.Noise(0, kLength + 0.1, 0.35, 0.05, {0, 0, 0}, 101);
    s.Shape(0, kLength + 0.1, [](double t) { return 0.8 + 0.2 * std::sin(kTwoPi * 15 * t); });
    s.FoldLoop(kLength, 0.1);
    return s.Finish("engine", 0.5);
}

// Tyres squealing through a hard turn or a stop: a wavering high whine over hiss.
AudioClip Tyres() {
    constexpr double kLength = 0.7;
    Score s(kLength);
    s.Sweep(0, kLength, 980, 820, 1.0, {{1, 1}, {1.5, 0.3}, {2, 0.25}}, {0.03, 0, 0.3});
    s.Noise(0, kLength, 0.5, 0.6, {0.02, 0, 0.3}, 211);
    s.Shape(0, kLength, [](double t) { return 0.85 + 0.15 * std::sin(kTwoPi * 23 * t); });
    return s.Finish("tyres", 0.4);
}

// A car door shutting: a dull thump and the latch's click.
AudioClip Door() {
    constexpr double kLength = 0.45;
    Score s(kLength);
    s.Note(0, 0.3, 68, 1.0, {{1, 1}, {2.3, 0.3}}, {0.002, 0.06, 0.08});
    s.Noise(0, 0.2, 0.8, 0.08, {0.001, 0.04, 0.06}, 307);
    s.Noise(0.06, 0.05, 0.35, 0.8, {0.0005, 0.008, 0.02}, 311);
    s.Note(0.06, 0.05, 2400, 0.15, {{1, 1}}, {0.0005, 0.01, 0.02});
    return s.Finish("door", 0.55);
}

// The mall: a low crowd murmur (voices in the 150-400 Hz band, here and there a word), a
// distant chime, over the hall's air.
AudioClip MallMurmur() {
    constexpr double kLength = 6.0;
    constexpr double kFold = 0.5;
    Score s(kLength + kFold);
    s.Noise(0, kLength + kFold, 0.6, 0.04, {0, 0, 0}, 401);
    std::minstd_rand pick(409);
    std::uniform_real_distribution<double> when(kFold, kLength - 0.6);
    std::uniform_real_distribution<double> pitch(140, 260);
    std::uniform_real_distribution<double> level(0.08, 0.2);
    for (int i = 0; i < 70; ++i) {
        const double at = when(pick);
        const double f = pitch(pick);
        // a syllable: a voice gliding a little, with its formant overtones
        s.Sweep(at, 0.18, f, f * 0.92, level(pick), {{1, 1}, {2, 0.6}, {3, 0.35}, {5, 0.12}},
                {0.03, 0, 0.08});
    }
    s.Note(2.0, 1.6, Midi(79), 0.12, {{1, 1}, {2, 0.2}}, {0.005, 0.5, 0.3});
    s.Note(2.3, 1.6, Midi(76), 0.1, {{1, 1}, {2, 0.2}}, {0.005, 0.5, 0.3});
    s.FoldLoop(kLength, kFold);
    return s.Finish("mall_murmur", 0.3);
}

// The park: birds chirping and trilling in the trees over a soft breeze.
AudioClip ParkBirds() {
    constexpr double kLength = 8.0;
    constexpr double kFold = 0.6;
    Score s(kLength + kFold);
    s.Noise(0, kLength + kFold, 0.25, 0.015, {0, 0, 0}, 503);
    struct Call {
        double at;
        double from;
        double to;
        int notes;
        double level;
    };
    const Call calls[] = {{0.8, 3200, 4100, 3, 1.0},  {1.9, 2600, 2300, 5, 0.6},
                          {2.7, 3800, 4600, 2, 0.8},  {3.9, 2900, 3600, 4, 0.9},
                          {4.6, 4200, 3900, 6, 0.5},  {5.6, 3000, 4200, 3, 0.85},
                          {6.5, 2500, 2800, 2, 0.55}, {7.0, 3600, 3300, 4, 0.7}};
    for (const Call& c : calls) {
        for (int n = 0; n < c.notes; ++n) {
            const double at = c.at + n * 0.085;
            s.Sweep(at, 0.06, c.from, c.to, c.level, {{1, 1}, {2, 0.12}}, {0.005, 0, 0.03});
        }
    }
    s.FoldLoop(kLength, kFold);
    return s.Finish("park_birds", 0.3);
}

// The gym: its speakers' muffled beat at 120 a minute, a treadmill's hum and now and then a
// weight set down.
AudioClip GymAmbience() {
    constexpr double kLength = 4.0;
    constexpr double kFold = 0.3;
    Score s(kLength + kFold);
    s.Note(0, kLength + kFold, 100, 0.12, {{1, 1}, {2, 0.4}}, {0, 0, 0});
    s.Noise(0, kLength + kFold, 0.15, 0.3, {0, 0, 0}, 601);
    for (int beat = 0; beat < 8; ++beat) {
        const double at = kFold + beat * 0.5;
        if (at + 0.3 > kLength) {
            break;
        }
        s.Sweep(at, 0.25, 90, 50, 0.9, {{1, 1}}, {0.003, 0, 0.15});
        if (beat % 2 == 1) {
            s.Noise(at, 0.1, 0.25, 0.5, {0.001, 0.03, 0.05}, 611 + beat);
        }
    }
    // a plate set down on the rack: metal ringing at inharmonic ratios
    s.Note(2.2, 0.9, 420, 0.35, {{1, 1}, {2.76, 0.5}, {5.4, 0.25}, {8.9, 0.1}}, {0.001, 0.2, 0.2});
    s.FoldLoop(kLength, kFold);
    return s.Finish("gym_ambience", 0.3);
}

}  // namespace fd::clips
