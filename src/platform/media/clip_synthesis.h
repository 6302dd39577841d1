#pragma once
// The game's sounds, made in code: sine, bell, soft reed and filtered-noise envelopes, short
// tunes and ambience loops, so no sound files ship and every run hears the same samples. Every clip
// starts and ends on silence, so none pops when it starts, stops or loops.

#include <array>
#include <string>
#include <string_view>

#include "platform/media/audio_clip.h"

namespace fd {

/// Samples a second of every synthesised clip.
inline constexpr int kClipSampleRate = 44100;

/// The clips the game has, by name: "click" (a button tap), "horn" (a friendly beep-beep),
/// "trigger" (the action button), "collect" (a pick-up), "footsteps" (two steps at walking pace
/// on an indoor floor, for a looping source; "footsteps_grass" and "footsteps_road" on grass and
/// on the road), "task_done" (a rising chime), "coins" (a sparkle), "menu_music" (a few bars of
/// a gentle tune that loops without a seam), "engine" (a car's idle hum, a seamless loop that a
/// source's pitch raises with speed), "tyres" (a squeal), "door" (a car door shutting),
/// "music_morning", "music_afternoon" and "music_evening" (the day's loops), and the places'
/// ambience loops "mall_murmur", "park_birds" and "gym_ambience".
inline constexpr std::array<std::string_view, 19> kBuiltInClips = {
    "click",         "horn",        "trigger",    "collect",         "footsteps",
    "task_done",     "coins",       "menu_music", "footsteps_grass", "footsteps_road",
    "engine",        "tyres",       "door",       "music_morning",   "music_afternoon",
    "music_evening", "mall_murmur", "park_birds", "gym_ambience"};
/// True when `name` is one of kBuiltInClips.
bool IsBuiltInClip(std::string_view name);
/// "click, horn, ...": the built-in clip names, for messages.
std::string BuiltInClipList();
/// Makes the built-in clip `name`; a clip without samples when there is no such clip.
AudioClip SynthesiseClip(std::string_view name);

}  // namespace fd
