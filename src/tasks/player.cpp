/*
 * Shows and hides passenger figures from a fixed table indexed by level and ride moment. Start
 * stores the level index in `a`, and the four moment methods pass their table column and a show or
 * hide flag to Apply, which does the switching. No record of who is riding is kept, so each row
 * must itself list the figures to switch. Start has to run first, or the moments use whatever
 * index `a` already holds.
 */
#include "tasks/player.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "level/running_level.h"
#include "platform/core/missing_reference.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_builder.h"

namespace fd::game {

namespace {

// The ride's moments, in the order a ride runs them.
enum Moment { kFirst, kStopLeave, kStopBoard, kEnd, kMoments };

using Row = std::initializer_list<int>;

// Figures per level index and moment, in the order they are switched.
const Row kSeats[10][kMoments] = {
    {{0, 1, 2}, {}, {}, {0, 1, 2}},
    {{3, 4, 5}, {3, 5}, {9, 6}, {6, 4, 9}},
    {{11, 7}, {7}, {9, 17}, {11, 17, 9}},
    {{15, 1, 18}, {18}, {2, 12, 6}, {2, 12, 6, 11, 15}},
    {{11, 14}, {}, {}, {11, 14}},
    {{1}, {1}, {14, 13, 16, 7}, {16, 14, 13, 7}},
    {{14, 2, 5, 12}, {12, 5}, {10, 9, 17}, {17, 9, 10, 2, 14}},
    {{14, 12}, {14}, {6, 4, 7, 3}, {6, 4, 3, 7}},
    {{10, 14, 11, 18, 7}, {}, {}, {10, 14, 11, 18, 7}},
    {{1, 5}, {1, 5}, {16, 14, 7, 3, 15, 11}, {15, 14, 11, 3, 7, 16}},
};

}  // namespace

void Player::Describe(TypeBuilder<Player>& t) {
    t.Field("path", &Player::path)
        .Field("PassengerSit", &Player::PassengerSit)
        .Field("a", &Player::a)
        .Field("DoorOpenButton", &Player::DoorOpenButton)
        .Field("DoorCloseButton", &Player::DoorCloseButton)
        .Static<PlayerStatics>("instance", &PlayerStatics::instance)
        .Field("DrivoCamera", &Player::DrivoCamera)
        .Field("FrontCamera", &Player::FrontCamera)
        .Method("PassengerActiveFirst", &Player::PassengerActiveFirst)
        .Method("PassengerPickDropDeactive", &Player::PassengerPickDropDeactive)
        .Method("PassengerPickDropActive", &Player::PassengerPickDropActive)
        .Method("PassengerDeActive", &Player::PassengerDeActive);
}

Ref<Player>& Player::instance(Process& process) {
    return process.Statics<PlayerStatics>().instance;
}

// Replaces any earlier instance and overwrites a value of `a` set through the described field.
void Player::Start() {
    instance(process()) = SelfRef<Player>();
    a = RunningLevelIndex(*this);
}

void Player::PassengerActiveFirst() {
    Apply(kFirst, true);
}

void Player::PassengerPickDropDeactive() {
    Apply(kStopLeave, false);
}

void Player::PassengerPickDropActive() {
    Apply(kStopBoard, true);
}

void Player::PassengerDeActive() {
    Apply(kEnd, false);
}

void Player::Apply(int moment, bool show) {
    // A level index outside the table's ten rows, 0 to 9, leaves the figures unchanged.
    if (a < 0 || a >= static_cast<int>(std::size(kSeats))) {
        return;
    }
    // An empty row switches nothing. At index 1, figures 3, 4, 5 show, 3 and 5 hide, 9 and 6 show,
    // then 6, 4, 9 hide.
    for (int seat : kSeats[a][moment]) {
        // Checked per entry, so figures earlier in the row stay switched when this throws.
        if (seat >= static_cast<int>(PassengerSit.size())) {
            throw MissingReference(
                "Player.PassengerSit", MissingReference::Why::OutOfRange,
                "entry " + std::to_string(seat) + " of " + std::to_string(PassengerSit.size()));
        }
        PassengerSit[static_cast<size_t>(seat)]->SetActive(show);
    }
}

}  // namespace fd::game
