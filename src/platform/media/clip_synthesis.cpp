#include "platform/media/clip_synthesis.h"

#include "platform/media/clip_score.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <random>
#include <vector>

namespace fd {

namespace {

using namespace clips;

// A button tap: a short, round wooden tick.
AudioClip Click() {
    Score s(0.045);
    s.Note(0, 0.045, 1250, 1.0, {{1, 1}, {2, 0.2}}, {0.0006, 0.008, 0.012});
    s.Noise(0, 0.02, 0.35, 0.5, {0.0004, 0.002, 0.006}, 7);
    return s.Finish("click", 0.6);
}

// A friendly car horn: two short beeps of a mellow two-tone reed a major third apart.
AudioClip Horn() {
    Score s(0.52);
    const std::initializer_list<Partial> kReed = {
        {1, 1}, {2, 0.45}, {3, 0.25}, {4, 0.12}, {5, 0.06}};
    for (auto [start, length] : {std::pair{0.0, 0.17}, std::pair{0.23, 0.28}}) {
        for (double f : {415.3, 523.25}) {
            s.Note(start, length, f, 1.0, kReed, {0.012, 0, 0.045});
        }
    }
    return s.Finish("horn", 0.55);
}

// The action button: a light rising chirp.
AudioClip Trigger() {
    Score s(0.24);
    s.Sweep(0, 0.24, 520, 1040, 1.0, {{1, 1}, {2, 0.18}}, {0.015, 0, 0.09});
    return s.Finish("trigger", 0.55);
}

// A pick-up: two bright notes, the second a fifth higher.
AudioClip Collect() {
    Score s(0.4);
    s.Note(0, 0.14, Midi(88), 1.0, {{1, 1}, {2, 0.2}}, {0.002, 0.06, 0.03});
    s.Note(0.08, 0.32, Midi(95), 1.0, {{1, 1}, {2, 0.2}}, {0.002, 0.1, 0.05});
    return s.Finish("collect", 0.55);
}

// Two soft steps at walking pace, heel then toe, the second foot a little lighter; a looping
// source plays them while someone walks.
AudioClip Footsteps() {
    Score s(1.0);
    struct Step {
        double at;
        double level;
        double thump;
        unsigned seed;
    };
    for (const Step& step : {Step{0.01, 1.0, 95, 11}, Step{0.51, 0.85, 86, 23}}) {
        s.Note(step.at, 0.12, step.thump, step.level, {{1, 1}}, {0.002, 0.025, 0.03});
        s.Noise(step.at, 0.14, 0.9 * step.level, 0.12, {0.002, 0.03, 0.04}, step.seed);
        s.Noise(step.at + 0.05, 0.1, 0.45 * step.level, 0.2, {0.002, 0.02, 0.03}, step.seed + 1);
    }
    return s.Finish("footsteps", 0.5);
}

// A task done: a bright bell arpeggio rising up a major chord to the octave.
AudioClip TaskDone() {
    constexpr double kLength = 1.1;
    Score s(kLength);
    const std::initializer_list<Partial> kBell = {{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        double start = 0.08 * i;
        s.Note(start, kLength - start, Midi(notes[i]), i == 3 ? 1.0 : 0.8, kBell,
               {0.003, i == 3 ? 0.45 : 0.25, 0.12});
    }
    return s.Finish("task_done", 0.6);
}

// Coins: a quick sparkle of high bell pings, tumbling and fading.
AudioClip Coins() {
    constexpr double kLength = 0.65;
    Score s(kLength);
    struct Ping {
        double at;
        int note;
        double level;
    };
    const Ping pings[] = {{0.0, 96, 1.0},  {0.06, 100, 0.9}, {0.11, 103, 0.85},
                          {0.17, 98, 0.7}, {0.24, 105, 0.6}, {0.32, 108, 0.45}};
    for (const Ping& p : pings) {
        s.Note(p.at, kLength - p.at, Midi(p.note), p.level, {{1, 1}, {2.0, 0.15}, {3.0, 0.05}},
               {0.001, 0.07, 0.03});
    }
    return s.Finish("coins", 0.5);
}

// The menu's tune: four bars in C major (C, G, Am, F) at an easy 96 beats a minute: a music-box
// melody over a soft triangle pad and a round sine bass. Every note has died away by the end,
// and the first ones rise from silence, so the loop joins without a click.
AudioClip MenuMusic() {
    constexpr double kBeat = 60.0 / 96.0;
    constexpr int kBars = 4;
    constexpr double kLength = kBars * 4 * kBeat;
    Score s(kLength);

    struct Chord {
        int bass;
        int pad[3];
    };
    const Chord chords[kBars] = {
        {48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}};
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = bar * 4 * kBeat;
        // Each pad chord overlaps the next a little so the harmony flows; the last one ends
        // with the loop.
        const double padLength = 4 * kBeat + (bar + 1 < kBars ? 0.3 : 0.0);
        for (int note : chords[bar].pad) {
            s.Note(start, padLength, Midi(note), 0.22, {{1, 1}, {3, 1.0 / 9}, {5, 1.0 / 25}},
                   {0.35, 0, 0.45});
        }
        for (int beat : {0, 2}) {
            const int root = chords[bar].bass + (beat == 2 ? 7 : 0);
            s.Note(start + beat * kBeat, 1.8 * kBeat, Midi(root), 0.6, {{1, 1}, {2, 0.1}},
                   {0.01, 0.5, 0.1});
        }
    }

    struct MelodyNote {
        double beat;
        double beats;
        int note;
    };
    const MelodyNote melody[] = {
        {0, 1, 76},  {1, 1, 79},  {2, 1.5, 84},  {3.5, 0.5, 83},   // C
        {4, 1, 83},  {5, 1, 79},  {6, 1.5, 74},  {7.5, 0.5, 79},   // G
        {8, 1, 81},  {9, 1, 84},  {10, 1.5, 88}, {11.5, 0.5, 86},  // Am
        {12, 1, 84}, {13, 1, 81}, {14, 1, 77},   {15, 0.75, 79},   // F, leading home
    };
    for (const MelodyNote& m : melody) {
        s.Note(m.beat * kBeat, m.beats * kBeat, Midi(m.note), 0.8, {{1, 1}, {2, 0.12}, {3, 0.04}},
               {0.01, 0.6, 0.08});
    }
    return s.Finish("menu_music", 0.4);
}

}  // namespace

bool IsBuiltInClip(std::string_view name) {
    return std::find(kBuiltInClips.begin(), kBuiltInClips.end(), name) != kBuiltInClips.end();
}

std::string BuiltInClipList() {
    std::string out;
    for (std::string_view n : kBuiltInClips) {
        out += (out.empty() ? "" : ", ") + std::string(n);
    }
    return out;
}

AudioClip SynthesiseClip(std::string_view name) {
    struct Maker {
        std::string_view name;
        AudioClip (*make)();
    };
    static constexpr Maker kMakers[] = {
        {"click", Click},
        {"horn", Horn},
        {"trigger", Trigger},
        {"collect", Collect},
        {"footsteps", Footsteps},
        {"task_done", TaskDone},
        {"coins", Coins},
        {"menu_music", MenuMusic},
        {"footsteps_grass", FootstepsGrass},
        {"footsteps_road", FootstepsRoad},
        {"engine", Engine},
        {"tyres", Tyres},
        {"door", Door},
        {"music_morning", MorningMusic},
        {"music_afternoon", AfternoonMusic},
        {"music_evening", EveningMusic},
        {"mall_murmur", MallMurmur},
        {"park_birds", ParkBirds},
        {"gym_ambience", GymAmbience},
    };
    for (const Maker& m : kMakers) {
        if (m.name == name) {
            return m.make();
        }
    }
    AudioClip none;
    none.name = std::string(name);
    none.sampleRate = kClipSampleRate;
    return none;
}

}  // namespace fd
