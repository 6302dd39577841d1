#pragma once
// Keeps the scene object it sits on (with its children) alive across scene changes: on start it
// moves the object's root to the persistent scene. On an object that is already there (an
// autoload) it changes nothing.

#include "platform/core/behaviour.h"
#include "platform/core/reflection.h"

namespace fd::game {

/// The keep-alive behaviour.
class DontDestroy : public Behaviour {
public:
    static constexpr const char* kTypeName = "DontDestroy";

    /// Marks the object to survive scene changes.
    void Start() override;
};

}  // namespace fd::game
