/*
 * Turns the state of a running level into one Sight, a snapshot the autoplay bot can act on. Scan
 * makes the costly walk over the process and keeps references to triggers, dance panels, walkers,
 * cars, garbage and the timer. Look reads those references and the game's shared managers into a
 * fresh Sight, repeating the scan after a set number of looks. A kept reference can outlast its
 * object, so it is resolved and tested for null before use. Describe words a Sight for reports,
 * while Signature condenses it into a string by which two looks can be compared.
 */
#include "app/autoplay/autoplay_observer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

#include "level/game_play.h"
#include "level/level_manager.h"
#include "level/time_controller.h"
#include "platform/core/binding.h"
#include "platform/core/process.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/touch/joystick.h"
#include "platform/touch/walk_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/vehicle/car_controller.h"
#include "tasks/dance.h"
#include "tasks/player_handler.h"

namespace fd::autoplay {

namespace {

// Must match the tag on the scene's objects letter for letter, spelling included, or Scan finds no
// garbage to list.
constexpr std::string_view kGarbageTag = "Wasteted";
// Looks between two scans for objects made since (a scan walks every component).
constexpr int kRescanLooks = 60;

// Room around a volume that still counts as in it (metres): none, so a body whose origin is in
// the volume surely overlaps it.
constexpr float kVolumeRoom = 0;
// How far below a point the ground is looked for (metres).
constexpr float kGroundSearch = 30;

// The collider's centre is given in its object's local space, so position, rotation and scale all
// have to be applied. A centre of (0, 1, 0) on an unrotated object at (5, 0, 0) with world scale 2
// comes out at (5, 2, 0).
Vec3 VolumeCenter(const Collider& c) {
    return c.gameObject().transform().TransformPoint(c.center());
}

// Accepts null, so callers can pass an unresolved reference straight in. An object already marked
// for destruction counts as hidden even while it is still active, which keeps the bot from aiming
// at something about to vanish.
bool Shown(const SceneObject* object) {
    return object != nullptr && object->activeInHierarchy() && !object->IsDestroyPending();
}

// A button that is visible but cannot be pressed at the moment is treated as not shown, so it
// stays out of the Sight until a press would work.
bool ButtonShown(const SceneObject* object) {
    if (!Shown(object)) {
        return false;
    }
    const Button* b = object->GetComponent<Button>();
    return b != nullptr && b->CanPress();
}

// Adds a button at most once per Sight. ButtonShown has to come first: it rules out null and
// proves that a Button component exists, which the dereference further down relies on.
void AddButton(Sight& sight, const ObjectRef& ref) {
    SceneObject* object = ref.Get();
    if (!ButtonShown(object)) {
        return;
    }
    // Several fields, or several dance panels, may refer to the same object, so the comparison is
    // on the resolved object and not on the field it came from.
    for (const SeenButton& seen : sight.buttons) {
        if (seen.object.Get() == object) {
            return;
        }
    }
    const Button& b = *object->GetComponent<Button>();
    // A button with click bindings counts as a click button even if it also has pointer-down
    // bindings; hold is set when pointer-down is the sole one of the two.
    const bool hold = b.onClick().empty() && !b.onPointerDown().empty();
    sight.buttons.push_back({ref, object->name(), hold});
}

// Fills in the task buttons, the fade and the vacuum. Without a handler it leaves at once, so the
// dance buttons are skipped too and those fields keep their defaults: no buttons, no fade, no
// vacuum in hand.
void LookAtTasks(const std::vector<Ref<game::Dance>>& dances, Sight& sight,
                 game::PlayerHandler* handler) {
    if (handler == nullptr) {
        return;
    }
    for (const ObjectRef* ref :
         {&handler->BurshButton, &handler->ExcersiceButton, &handler->ExcersiceButton2,
          &handler->BakingButton, &handler->TalkButton, &handler->TalkPetShopButton,
          &handler->TalkButtonDoctor}) {
        AddButton(sight, *ref);
    }
    for (const Ref<game::Dance>& ref : dances) {
        game::Dance* dance = ref.Get();
        if (dance == nullptr) {
            continue;
        }
        for (const ObjectRef* ref :
             {&dance->jazzButton, &dance->flokButton, &dance->hiphopButton, &dance->irishButton}) {
            AddButton(sight, *ref);
        }
    }
    sight.fadeUp = Shown(handler->FadeImage.Get());
    SceneObject* vacuum = handler->PlayerHandVacume.Get();
    sight.vacuumInHand = Shown(vacuum);
    if (sight.vacuumInHand) {
        // The object's own position is the fallback; a collider on it or below it gives the better
        // point, since that is the part that has to touch the garbage.
        sight.vacuumAt = vacuum->transform().position();
        if (const Collider* c = vacuum->GetComponentInChildren<Collider>()) {
            sight.vacuumAt = VolumeCenter(*c);
        }
    }
}

// Why a walking body cannot walk now, or "".
std::string WalkHeld(const SceneObject& body) {
    // The checks run from the controller to the stick to the rigid body, and the first one that
    // fails names the reason. A body without a Rigidbody is not treated as held. The text ends up
    // in Sight::held, where an empty string means free to move.
    const WalkController* walk = body.GetComponent<WalkController>();
    if (walk == nullptr || !walk->enabled()) {
        return "it has no working WalkController";
    }
    const Joystick* stick = walk->joystick().Get();
    if (stick == nullptr || !stick->enabled() || !Shown(&stick->gameObject())) {
        return "the walking controls are hidden";
    }
    const Rigidbody* rb = body.GetComponent<Rigidbody>();
    if (rb != nullptr && rb->isKinematic()) {
        return "the body is held (its rigid body is kinematic)";
    }
    return "";
}

// Why a car cannot be driven now, or "".
std::string DriveHeld(const SceneObject& car) {
    // Works like WalkHeld, but looks at the controller and the rigid body alone; whether the
    // driving controls are on screen is settled by LookAtControl before this is called.
    const CarController* controller = car.GetComponent<CarController>();
    if (controller == nullptr || !controller->enabled()) {
        return "its car controller is off";
    }
    const Rigidbody* rb = car.GetComponent<Rigidbody>();
    if (rb != nullptr && rb->isKinematic()) {
        return "the car is held (its rigid body is kinematic)";
    }
    return "";
}

// Decides who is in play, walking before driving. A shown Mother wins outright and the cars are
// not looked at. Otherwise a handler must also have its DrivoCanvas shown, or control stays None
// with an empty body, as it may between two scenes of a level.
void LookAtControl(const std::vector<Ref<WalkController>>& walkers,
                   const std::vector<Ref<CarController>>& cars, Sight& sight,
                   game::PlayerHandler* handler) {
    SceneObject* mother = handler != nullptr ? handler->Mother.Get() : nullptr;
    if (mother == nullptr) {
        // Stands in when there is no handler or its Mother does not resolve: the first walker that
        // still exists is taken, shown or not, and the test below then decides whether it counts.
        for (const Ref<WalkController>& walk : walkers) {
            if (walk.Get() != nullptr) {
                mother = &walk->gameObject();
                break;
            }
        }
    }
    if (Shown(mother)) {
        sight.control = Control::Walking;
        sight.body = mother->Self();
        sight.held = WalkHeld(*mother);
        return;
    }
    const SceneObject* drivo = handler != nullptr ? handler->DrivoCanvas.Get() : nullptr;
    if (handler != nullptr && !Shown(drivo)) {
        return;
    }
    // The car being driven: the one whose controller is on, the family car first.
    SceneObject* car = nullptr;
    if (handler != nullptr) {
        for (const ObjectRef* ref : {&handler->PlayerCar, &handler->PlayerNewCar}) {
            SceneObject* c = ref->Get();
            if (Shown(c) && c->GetComponent<CarController>() != nullptr &&
                c->GetComponent<CarController>()->enabled()) {
                car = c;
                break;
            }
        }
    }
    if (car == nullptr) {
        // Reached without a handler, or when neither of its cars is shown with a working
        // controller. This picks the first car still alive without asking whether its controller
        // is on; DriveHeld then reports that as the reason it cannot move.
        for (const Ref<CarController>& controller : cars) {
            if (controller.Get() != nullptr) {
                car = &controller->gameObject();
                break;
            }
        }
    }
    if (car == nullptr) {
        return;
    }
    sight.control = Control::Driving;
    sight.body = car->Self();
    sight.held = DriveHeld(*car);
}

}  // namespace

// Asks the task machine itself which tags it answers, so the bot needs no list of its own that
// could drift away from the game's.
bool IsTaskTag(std::string_view tag) {
    return game::PlayerHandler::AnswersTag(tag);
}

// A box is tested exactly, in its own space; other shapes are tested as a ball around the volume's
// centre.
bool InVolume(const Collider& volume, Vec3 point) {
    const Transform& t = volume.gameObject().transform();
    const Vec3 scale = t.lossyScale();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&volume)) {
        // Taking the point into local space undoes rotation and scale, so the unscaled size can be
        // used as it is. With a size of 4 the half is 2: a local offset of 1.9 is inside on that
        // axis and 2.1 is outside.
        const Vec3 local = t.InverseTransformPoint(point) - box->center();
        const Vec3 half = box->size() * 0.5f;
        auto within = [](float v, float h, float s) {
            // The room is in metres while v and h are in local units, hence the division by scale.
            // The lower bound keeps the divisor above zero for an axis scaled flat.
            return std::fabs(v) <= h + kVolumeRoom / std::max(std::fabs(s), 1e-3f);
        };
        return within(local.x, half.x, scale.x) && within(local.y, half.y, scale.y) &&
               within(local.z, half.z, scale.z);
    }
    // The radius grows with the largest axis of the scale: radius 0.5 under scale (1, 3, 1) gives
    // 1.5 m. A capsule is judged by its radius alone, its height left out, and any other shape
    // gets a fixed half metre.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    float radius = 0.5f;
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&volume)) {
        radius = sphere->radius() * largest;
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&volume)) {
        radius = capsule->radius() * largest;
    }
    return Vec3::Distance(VolumeCenter(volume), point) <= radius + kVolumeRoom;
}

// Casts straight down from the point and returns the first hit that is not part of self. The point
// comes back unchanged when there is no physics world, nothing within reach, or still only own
// colliders after eight casts. Passing null for self makes the first hit count as ground.
Vec3 GroundBelow(Process& process, Vec3 point, const SceneObject* self) {
    PhysicsWorld* world = PhysicsWorld::Of(process);
    if (world == nullptr) {
        return point;
    }
    Vec3 from = point;
    float left = kGroundSearch;
    // The body's own colliders are looked through.
    for (int tries = 0; tries < 8 && left > 0; ++tries) {
        RaycastHit hit;
        if (!world->Raycast(from, {0, -1, 0}, left, PhysicsWorld::kAllLayers, hit)) {
            return point;
        }
        const Collider* c = hit.collider.Get();
        const bool own =
            c != nullptr && self != nullptr &&
            (&c->gameObject() == self || c->gameObject().transform().IsChildOf(self->transform()));
        if (!own) {
            return hit.point;
        }
        // Restarts one centimetre below the hit so that the same surface is not met again, and
        // takes that step off the remaining reach. An own collider hit at 0.9 m leaves 30 - 0.91 =
        // 29.09 m to search.
        const float step = hit.distance + 0.01f;
        from = from - Vec3{0, step, 0};
        left -= step;
    }
    return point;
}

// Scans at once, so the very first Look already has its references.
Observer::Observer(Process& process) : process_(process) {
    Scan();
}

// Rebuilds every list from scratch, so vanished objects drop out and new ones come in.
void Observer::Scan() {
    volumes_.clear();
    const auto isCollider = [](const Component& c) {
        return dynamic_cast<const Collider*>(&c) != nullptr;
    };
    // Hidden colliders are gathered as well, since a task may switch its trigger on between two
    // scans; Look tests what is shown at that moment. The predicate lets through nothing but
    // colliders, which is what makes the static_cast below valid.
    for (Component* c : process_.ComponentsOfKind(isCollider, /*shownOnly=*/false)) {
        auto* collider = static_cast<Collider*>(c);
        if (collider->isTrigger() && IsTaskTag(collider->gameObject().tag())) {
            volumes_.push_back(collider->SelfRef<Collider>());
        }
    }
    dances_.clear();
    for (game::Dance* dance : process_.FindObjectsOfType<game::Dance>()) {
        dances_.push_back(dance->SelfRef<game::Dance>());
    }
    walkers_.clear();
    for (WalkController* walk : process_.FindObjectsOfType<WalkController>()) {
        walkers_.push_back(walk->SelfRef<WalkController>());
    }
    cars_.clear();
    for (CarController* car : process_.FindObjectsOfType<CarController>()) {
        cars_.push_back(car->SelfRef<CarController>());
    }
    garbage_.clear();
    for (SceneObject* piece : process_.FindAllWithTag(kGarbageTag)) {
        garbage_.push_back(piece->Self());
    }
    game::TimeController* timer = process_.FindObjectOfType<game::TimeController>();
    timer_ =
        timer != nullptr ? timer->SelfRef<game::TimeController>() : Ref<game::TimeController>();
    sinceScan_ = 0;
}

Sight Observer::Look() {
    // The count starts at 0 after a scan, so the 60th look scans again. An object made just after
    // a scan can therefore go unseen for up to 59 looks.
    if (++sinceScan_ >= kRescanLooks) {
        Scan();
    }
    Process& process = process_;
    Sight sight;
    if (game::Level_Manager* manager = game::Level_Manager::instance(process).Get()) {
        sight.completePanel = Shown(manager->CompletePenal.Get());
        sight.playedLevel = manager->a;
        sight.failPanel = Shown(manager->FailPenal.Get());
        // The note counts when both its parent and the text object itself are shown; otherwise the
        // note stays empty, just as for a shown note without text.
        if (const Text* note = manager->TextNote.Get();
            note != nullptr && note->gameObject().transform().parent() != nullptr &&
            Shown(&note->gameObject().transform().parent()->gameObject()) &&
            Shown(&note->gameObject())) {
            sight.note = note->text();
        }
    }
    if (game::Game_Play* hud = game::Game_Play::Game(process).Get()) {
        if (ButtonShown(hud->ActionPerformButton.Get())) {
            sight.action = hud->ActionPerformButton;
        }
    }
    game::PlayerHandler* handler = game::PlayerHandler::Instance(process).Get();
    LookAtTasks(dances_, sight, handler);
    LookAtControl(walkers_, cars_, sight, handler);

    for (const Ref<Collider>& ref : volumes_) {
        Collider* collider = ref.Get();
        // A trigger is listed when its collider is alive, enabled and in the physics world and its
        // object is shown, because a volume failing any of these could not be walked into.
        if (collider == nullptr || !collider->enabled() || !collider->inWorld()) {
            continue;
        }
        SceneObject& object = collider->gameObject();
        if (Shown(&object)) {
            sight.triggers.push_back({object.Self(), ref, object.tag(), VolumeCenter(*collider)});
        }
    }
    // Pieces are listed just while the vacuum is in hand, so an empty garbage list without it does
    // not mean that the floor is clear.
    if (sight.vacuumInHand) {
        for (const ObjectRef& piece : garbage_) {
            if (Shown(piece.Get())) {
                sight.garbage.push_back(piece);
            }
        }
    }
    if (const game::TimeController* timer = timer_.Get()) {
        sight.timeLeft = timer->timeToCompleteLevel;
        const auto& limits = timer->timeToCompleteLevels;
        // The remainder serves as an index into the limits and is checked at both ends first. With
        // five limits, 0 to 4 are usable; for anything else timeLimit stays 0 while timeLeft is
        // still filled in.
        if (timer->remainder >= 0 && timer->remainder < static_cast<int>(limits.size())) {
            sight.timeLimit = limits[static_cast<size_t>(timer->remainder)];
        }
    }
    return sight;
}

// Control and triggers are always stated, even when there are none; the other parts appear only if
// they apply, which keeps a report short.
std::string Sight::Describe() const {
    std::ostringstream s;
    switch (control) {
        case Control::None:
            s << "neither the walking body nor a car is in play";
            break;
        case Control::Walking:
            s << "walking";
            break;
        case Control::Driving:
            s << "driving";
            break;
    }
    if (!held.empty()) {
        s << ", but " << held;
    }
    if (fadeUp) {
        s << "; the fade is up";
    }
    if (!note.empty()) {
        s << "; text note \"" << note << "\"";
    }
    s << "; triggers: ";
    if (triggers.empty()) {
        s << "none";
    }
    for (size_t i = 0; i < triggers.size(); ++i) {
        s << (i > 0 ? ", " : "") << "\"" << triggers[i].tag << "\"";
    }
    if (vacuumInHand) {
        s << "; vacuum in hand, " << garbage.size() << " garbage piece(s) left";
    }
    return s.str();
}

// Leaves out what changes from frame to frame by itself, such as the time left and the vacuum's
// position; with them in, no two looks would match and a standstill could not be told from
// progress.
std::string Sight::Signature() const {
    std::ostringstream s;
    s << completePanel << failPanel << action.IsValid() << static_cast<int>(control) << "|" << held
      << "|" << fadeUp << "|" << note << "|" << vacuumInHand << garbage.size() << "|";
    if (const SceneObject* b = body.Get()) {
        s << b->name();
    }
    for (const SeenButton& b : buttons) {
        s << "|b:" << b.name;
    }
    for (const SeenTrigger& t : triggers) {
        // Triggers go in by path and not by tag, so moving on from one trigger to another with the
        // same tag still changes the signature.
        if (const SceneObject* o = t.object.Get()) {
            s << "|t:" << ObjectPath(*o);
        }
    }
    return s.str();
}

}  // namespace fd::autoplay
