/*
 * Turns the JSON section into settings, starting from the defaults and overwriting the keys that
 * are present. Faults are gathered along the way and thrown together at the end, so one run shows
 * them all.
 */
#include "platform/physics/physics_settings.h"

#include <vector>

#include "platform/core/scene_data_error.h"
#include "platform/core/settings.h"

namespace fd {

namespace {

// A number written as 8.0 is refused, since it is not stored as an integer. The range matches the
// 32 rows and 32 bits of ignoredLayers.
bool IsLayer(const nlohmann::json& j) {
    return j.is_number_integer() && j.get<long long>() >= 0 && j.get<long long>() <= 31;
}

}  // namespace

// IgnoresLayers reads one row only, so both are written: layers 3 and 8 set bit 8 of row 3 and bit
// 3 of row 8. Both must be 0 to 31, which is not checked here; FromJson does so beforehand.
void PhysicsSettings::IgnoreLayers(int a, int b) {
    ignoredLayers[static_cast<size_t>(a)] |= 1u << b;
    ignoredLayers[static_cast<size_t>(b)] |= 1u << a;
}

PhysicsSettings PhysicsSettings::Read(const Settings& settings) {
    return FromJson(settings.Section("physics"), settings.displayName());
}

PhysicsSettings PhysicsSettings::FromJson(const nlohmann::json& section, const std::string& file) {
    PhysicsSettings out;
    std::vector<std::string> errors;
    auto fail = [&](const std::string& key, const std::string& message) {
        errors.push_back(file + ": physics" + (key.empty() ? "" : "." + key) + ": " + message);
    };
    if (section.is_null()) {
        return out;
    }
    if (!section.is_object()) {
        fail("", "expected an object");
        throw SceneDataError(std::move(errors));
    }
    for (const auto& [key, value] : section.items()) {
        if (key == "floor") {
            if (!value.is_number()) {
                fail(key, "expected a number");
            } else {
                out.floor = value.get<float>();
            }
        } else if (key == "gravity") {
            // The size is tested before the elements, and the loop stops at the first one that is
            // not a number.
            bool ok = value.is_array() && value.size() == 3;
            for (size_t i = 0; ok && i < 3; ++i) {
                ok = value[i].is_number();
            }
            if (!ok) {
                fail(key, "expected [x, y, z]");
            } else {
                out.gravity = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
            }
        } else if (key == "ignoreLayerPairs") {
            if (!value.is_array()) {
                fail(key, "expected a list of [layer, layer] pairs");
                continue;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                const auto& pair = value[i];
                if (!pair.is_array() || pair.size() != 2 || !IsLayer(pair[0]) ||
                    !IsLayer(pair[1])) {
                    fail(key + "[" + std::to_string(i) + "]",
                         "expected [layer, layer] with layers 0 to 31, got " + pair.dump());
                    // Skips just this pair, so later ones are still checked.
                    continue;
                }
                out.IgnoreLayers(pair[0].get<int>(), pair[1].get<int>());
            }
        } else {
            fail(key, "unknown setting (known: floor, gravity, ignoreLayerPairs)");
        }
    }
    if (!errors.empty()) {
        throw SceneDataError(std::move(errors));
    }
    return out;
}

}  // namespace fd
