#pragma once
// The game's sounds, made in code: short sine, chirp and noise envelopes, so no sound files ship
// and every run hears the same samples.

#include <array>
#include <string>
#include <string_view>

#include "platform/media/audio_clip.h"

namespace fd {

/// Samples a second of every synthesised clip.
inline constexpr int kClipSampleRate = 44100;

/// The clips the game has, by name.
inline constexpr std::array<std::string_view, 4> kBuiltInClips = {"click", "horn", "trigger",
                                                                  "collect"};

/// True when `name` is one of kBuiltInClips.
bool IsBuiltInClip(std::string_view name);
/// "click, horn, ...": the built-in clip names, for messages.
std::string BuiltInClipList();
/// Makes the built-in clip `name`; a clip without samples when there is no such clip.
AudioClip SynthesiseClip(std::string_view name);

}  // namespace fd
