#pragma once
// The "physics" section of assets/settings.json:
//   "physics": { "floor": -50, "gravity": [0, -9.81, 0], "ignoreLayerPairs": [[8, 8]] }
// Every key is optional.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/math.h"

namespace fd {

class Settings;

/// World-wide physics tuning read from the build settings.
struct PhysicsSettings {
    /// A dynamic body whose origin sinks below this height is put back (metres).
    float floor = -100;
    /// World gravity (metres per second squared).
    Vec3 gravity{0, -9.81f, 0};
    /// Bit b of ignoredLayers[a] set: colliders on layers a and b neither collide nor trigger.
    std::array<uint32_t, 32> ignoredLayers{};

    /// Whether layers a and b (0..31) are kept apart.
    bool IgnoresLayers(int a, int b) const {
        return a >= 0 && a < 32 && b >= 0 && b < 32 && (ignoredLayers[a] >> b & 1u) != 0;
    }
    /// Keeps layers a and b apart (both ways).
    void IgnoreLayers(int a, int b);

    /// Reads the section of `settings`; throws SceneDataError naming the file and the key.
    static PhysicsSettings Read(const Settings& settings);
    /// Reads a section given as JSON; `file` is used in messages.
    static PhysicsSettings FromJson(const nlohmann::json& section, const std::string& file);
};

}  // namespace fd
