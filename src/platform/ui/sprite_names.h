#pragma once
// The built-in sprites an Image can name: shapes, and icons drawn from shapes. There are no image
// files; the renderer draws each from its name.

#include <string_view>

namespace fd {

inline constexpr std::string_view kSpriteNames[] = {
    "rounded", "circle", "pill",  "coin", "diamond", "pause", "play",  "home",  "restart",
    "next",    "horn",   "sound", "lock", "gift",    "car",   "arrow", "close", "bin"};

/// True for "" (a plain rect) and every built-in sprite.
inline bool IsKnownSprite(std::string_view name) {
    if (name.empty()) {
        return true;
    }
    for (std::string_view s : kSpriteNames) {
        if (s == name) {
            return true;
        }
    }
    return false;
}

}  // namespace fd
