#pragma once
// The passenger figures in the family car's seats. Which figures ride depends on the level: the
// ride's four moments (start, the stop where some leave, the stop where others board, the end)
// each show or hide a level's row of seats. The scene data binds the moments to the ride's
// events; no game code calls them.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class Player;

/// The passenger behaviour's process-wide state.
struct PlayerStatics {
    /// The `Player` that started last.
    Ref<Player> instance;
};

/// The passenger figures of the family car.
class Player : public Behaviour {
public:
    static constexpr const char* kTypeName = "Player";

    /// The fields below, `instance`, and the four ride moments.
    static void Describe(TypeBuilder<Player>& t);
    /// The `Player` that started last (empty before one starts).
    static Ref<Player>& instance(Process& process);

    /// Publishes `instance` and reads the level index once.
    void Start() override;

    /// Start of the ride: shows the level's first passengers.
    void PassengerActiveFirst();
    /// The stop: hides the passengers who leave there.
    void PassengerPickDropDeactive();
    /// The stop: shows the passengers who board there.
    void PassengerPickDropActive();
    /// End of the ride: hides the level's passengers.
    void PassengerDeActive();

    /// Editor-set; no code reads it.
    std::vector<ObjectRef> path;
    /// The passenger figures; the seat rows address entries 0 to 18.
    std::vector<ObjectRef> PassengerSit;
    /// The level index, read from "Levels" on start and kept for the life of the scene.
    int a = 0;
    /// Editor-set; no code reads them.
    ObjectRef DoorOpenButton, DoorCloseButton;
    /// Editor-set; no code reads them.
    ObjectRef DrivoCamera, FrontCamera;

private:
    /// Sets the listed figures of the ride moment `moment` of level `a` to `show`.
    void Apply(int moment, bool show);
};

}  // namespace fd::game
