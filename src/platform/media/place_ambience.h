#pragma once
// A place's own sound (the mall's murmur, the park's birds): its `source` loops while the ear
// (the position of the camera the player sees through: the enabled camera of greatest depth)
// is inside the box `size` centred on its object, at the source's `volume`, fading out over
// `fade` metres outside it and stopping beyond. The source's clip and bus come from its data.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd {

class AudioSource;

/// Plays a place's ambience while the player is there.
class PlaceAmbience : public Behaviour {
public:
    static constexpr const char* kTypeName = "PlaceAmbience";
    /// Fields: source, size, fade, volume.
    static void Describe(TypeBuilder<PlaceAmbience>& t);

    void OnDisable() override;
    /// Starts, fades or stops the source from where the ear is.
    void Update() override;

    /// How much of the full volume plays now, 0..1.
    float closeness() const { return closeness_; }
    /// The ear: the position of the enabled camera of greatest depth (false when there is none).
    static bool Ear(Process& process, Vec3& at);

private:
    Ref<AudioSource> source_;
    Vec3 size_{10, 10, 10};
    float fade_ = 8;
    float volume_ = 1;

    float closeness_ = 0;
};

/// While its object is active, music and ambience dip under the dialogue it shows.
class DuckWhileShown : public Component {
public:
    static constexpr const char* kTypeName = "DuckWhileShown";
    static void Describe(TypeBuilder<DuckWhileShown>& t);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace fd
