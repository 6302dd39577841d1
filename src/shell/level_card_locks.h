#pragma once
// A level card that cannot be played yet shows a padlock beside its greyed Play button and
// dims its title; an open card shows neither, and shows the level's picture instead. It follows the
// buttons `unlock` makes playable.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class LevelCardLocks : public Behaviour {
public:
    static constexpr const char* kTypeName = "LevelCardLocks";
    /// Fields PlayButtons, Padlocks, Pictures.
    static void Describe(TypeBuilder<LevelCardLocks>& t);

    void LateUpdate() override;

    /// The cards' Play buttons and their padlocks, in level order; each card's title is the
    /// "Number" child of the button's card.
    std::vector<ObjectRef> PlayButtons;
    std::vector<ObjectRef> Padlocks;
    /// A small picture of each level, in level order; shown on open cards only.
    std::vector<ObjectRef> Pictures;
};

}  // namespace fd::game
