#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

/// A scene's light, sky and fog; the renderer uses the enabled one on an active object of greatest
/// priority (the first of equals), or these defaults when the scene has none. A light on a part
/// of the scene that is switched on for a while (a level's root) so overrides the scene's own
/// for as long as that part is active. Colours are sRGB.
class Lighting : public Component {
public:
    static constexpr const char* kTypeName = "Lighting";
    static void Describe(TypeBuilder<Lighting>& t);
    Expected<void> CheckFields() const override;

    /// Direction the sun's light travels, as Euler angles in degrees (+z turned by them).
    Vec3 sunRotation{50, -30, 0};
    Color sunColor{1.0f, 0.95f, 0.85f, 1};
    float sunIntensity = 1.0f;
    /// Ambient from above and bounced from the ground.
    Color skyAmbient{0.55f, 0.65f, 0.8f, 1};
    Color groundAmbient{0.45f, 0.4f, 0.32f, 1};
    /// The sky's gradient, zenith to horizon.
    Color skyTop{0.35f, 0.6f, 0.92f, 1};
    Color skyHorizon{0.78f, 0.88f, 0.97f, 1};
    /// Exponential-squared fog towards `fogColor`; 0 is none.
    Color fogColor{0.8f, 0.88f, 0.96f, 1};
    float fogDensity = 0.006f;
    /// Darkness of the blob shadows under people, cars and trees, 0..1.
    float shadowStrength = 0.35f;
    /// Which light wins when several are active.
    int priority = 0;
    /// Whether lamp surfaces glow (evening and night).
    bool lampsLit = false;
};

/// A building's inside: while the camera or the player stands in its box (centred on the object,
/// in the object's axes), the objects in `hideWhenInside` (roof, upper floor) are not drawn.
class Building : public Component {
public:
    static constexpr const char* kTypeName = "Building";
    static void Describe(TypeBuilder<Building>& t);
    Expected<void> CheckFields() const override;

    Vec3 size = Vec3::One();
    std::vector<ObjectRef> hideWhenInside;
};

}  // namespace fd
