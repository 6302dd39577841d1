// The day's music: a loop for each part of the day, written like the menu's tune (a melody
// over a pad and a bass, every note dead by the loop's end so it joins without a click), each
// with its own key, pace and voice: a bright marimba in the morning, an easy electric piano in
// the afternoon, soft bells in the evening. Levels play them quietly, under the game's sounds.

#include "platform/media/clip_score.h"

namespace fd::clips {

namespace {

struct Chord {
    int bass;
    int pad[3];
};

struct MelodyNote {
    double beat;
    double beats;
    int note;
};

struct Tune {
    std::string_view name;
    double bpm;
    const Chord* chords;  // one a bar
    int bars;
    const MelodyNote* melody;
    int notes;
    std::initializer_list<Partial> lead;
    Envelope leadShape;
    double padLevel;
};

AudioClip Write(const Tune& tune) {
    const double beat = 60.0 / tune.bpm;
    const double length = tune.bars * 4 * beat;
    Score s(length);
    for (int bar = 0; bar < tune.bars; ++bar) {
        const double start = bar * 4 * beat;
        const double padLength = 4 * beat + (bar + 1 < tune.bars ? 0.3 : 0.0);
        for (int note : tune.chords[bar].pad) {
            s.Note(start, padLength, Midi(note), tune.padLevel,
                   {{1, 1}, {3, 1.0 / 9}, {5, 1.0 / 25}}, {0.4, 0, 0.5});
        }
        for (int b : {0, 2}) {
            const int root = tune.chords[bar].bass + (b == 2 ? 7 : 0);
            s.Note(start + b * beat, 1.8 * beat, Midi(root), 0.55, {{1, 1}, {2, 0.15}},
                   {0.01, 0.45, 0.1});
        }
    }
    for (int i = 0; i < tune.notes; ++i) {
        const MelodyNote& m = tune.melody[i];
        s.Note(m.beat * beat, m.beats * beat, Midi(m.note), 0.75, tune.lead, tune.leadShape);
    }
    return s.Finish(tune.name, 0.35);
}

}  // namespace

// Morning: G major at 108 a minute (G, D, Em, C), a marimba skipping up.
AudioClip MorningMusic() {
    static constexpr Chord kChords[] = {
        {43, {59, 62, 67}}, {38, {57, 62, 66}}, {40, {59, 64, 67}}, {36, {60, 64, 67}}};
    static constexpr MelodyNote kMelody[] = {
        {0, 0.5, 79},  {0.5, 0.5, 83}, {1, 1, 86},     {2, 0.5, 83}, {2.5, 0.5, 81},
        {3, 1, 79},    {4, 0.5, 78},   {4.5, 0.5, 81}, {5, 1, 86},   {6, 1, 85},
        {7, 0.75, 81}, {8, 0.5, 79},   {8.5, 0.5, 83}, {9, 1, 88},   {10, 1, 86},
        {11, 1, 83},   {12, 1, 84},    {13, 1, 81},    {14, 1, 79},  {15, 0.75, 78}};
    return Write({"music_morning",
                  108,
                  kChords,
                  4,
                  kMelody,
                  std::size(kMelody),
                  {{1, 1}, {4, 0.25}, {10, 0.05}},
                  {0.002, 0.25, 0.06},
                  0.16});
}

// Afternoon: F major at 92 (F, Am, Bb, C), an electric piano taking its time.
AudioClip AfternoonMusic() {
    static constexpr Chord kChords[] = {
        {41, {57, 60, 65}}, {45, {57, 60, 64}}, {46, {58, 62, 65}}, {36, {58, 60, 64}}};
    static constexpr MelodyNote kMelody[] = {
        {0, 1.5, 72}, {1.5, 0.5, 74}, {2, 2, 77},    {4, 1, 76},     {5, 1, 72},
        {6, 1.5, 69}, {7.5, 0.5, 72}, {8, 1.5, 74},  {9.5, 0.5, 77}, {10, 2, 81},
        {12, 1, 79},  {13, 1, 76},    {14, 1.75, 72}};
    return Write({"music_afternoon",
                  92,
                  kChords,
                  4,
                  kMelody,
                  std::size(kMelody),
                  {{1, 1}, {2, 0.4}, {3, 0.15}, {7, 0.04}},
                  {0.004, 0.5, 0.1},
                  0.2});
}

// Evening: A minor at 76 (Am, F, C, G), soft bells over a warm pad.
AudioClip EveningMusic() {
    static constexpr Chord kChords[] = {
        {45, {57, 60, 64}}, {41, {57, 60, 65}}, {36, {55, 60, 64}}, {43, {55, 59, 62}}};
    static constexpr MelodyNote kMelody[] = {
        {0, 2, 76}, {2, 1, 72},  {3, 1, 74},    {4, 2, 77},      {6, 2, 76},    {8, 1, 72},
        {9, 1, 76}, {10, 2, 79}, {12, 1.5, 74}, {13.5, 0.5, 72}, {14, 1.75, 71}};
    return Write({"music_evening",
                  76,
                  kChords,
                  4,
                  kMelody,
                  std::size(kMelody),
                  {{1, 1}, {2, 0.3}, {3, 0.1}, {4.2, 0.06}},
                  {0.003, 0.7, 0.15},
                  0.22});
}

}  // namespace fd::clips
