/*
 * Carries out the scenario's physics commands and reads the kinematic flag. Trigger commands share
 * one path: Queue finds the world, then a collider on each side, and hands all of them to the
 * world as a report to deliver later. Each lookup throws DriverError when it finds nothing, so
 * nothing is queued unless all of them succeed.
 */
#include "app/driver/driver_error.h"
#include "app/driver/driver_platform.h"
#include "platform/core/process.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace fd::driver {

namespace {

PhysicsWorld& WorldOf(Process& process, const char* command) {
    PhysicsWorld* world = PhysicsWorld::Of(process);
    if (world == nullptr) {
        throw DriverError(std::string(command) + ": physics is not installed in this process");
    }
    return *world;
}

// The trigger's own collider, a trigger volume by preference.
Collider& TriggerCollider(const SceneObject& object, const char* command) {
    // The first trigger volume ends the search at once; the first solid collider is only
    // remembered as a fallback. A solid box followed by a trigger sphere gives the sphere, and two
    // solid colliders give the first.
    Collider* any = nullptr;
    for (const auto& c : object.components()) {
        if (auto* collider = dynamic_cast<Collider*>(c.get())) {
            if (collider->isTrigger()) {
                return *collider;
            }
            if (any == nullptr) {
                any = collider;
            }
        }
    }
    if (any == nullptr) {
        throw DriverError(std::string(command) + ": \"" + object.name() + "\" has no collider");
    }
    return *any;
}

// The body's collider: on the object itself, or the first one below it.
Collider& BodyCollider(const SceneObject& object, const char* command) {
    Collider* c = object.GetComponentInChildren<Collider>();
    if (c == nullptr) {
        throw DriverError(std::string(command) + ": \"" + object.name() +
                          "\" has no collider (on itself or below it)");
    }
    return *c;
}

void Queue(Process& process, SceneObject& trigger, SceneObject& body, bool enter) {
    // The command word only labels the errors. A missing physics world is reported ahead of a
    // missing collider on either object.
    const char* command = enter ? "enter" : "exit";
    PhysicsWorld& world = WorldOf(process, command);
    // The trigger is checked first, so its error is the one shown.
    Collider& volume = TriggerCollider(trigger, command);
    Collider& collider = BodyCollider(body, command);
    world.QueueTriggerReport(enter, volume, collider);
}

}  // namespace

void EnterTrigger(Process& process, SceneObject& trigger, SceneObject& body) {
    Queue(process, trigger, body, /*enter=*/true);
}

void ExitTrigger(Process& process, SceneObject& trigger, SceneObject& body) {
    Queue(process, trigger, body, /*enter=*/false);
}

void PlaceBody(Process&, SceneObject& body, Vec3 position) {
    if (Rigidbody* rb = body.GetComponent<Rigidbody>()) {
        // With a rigid body the move goes through Teleport alone, and the transform is not also
        // set here. An object without one is moved by its transform.
        rb->Teleport(position);
        return;
    }
    body.transform().SetPosition(position);
}

bool IsKinematic(const SceneObject& object, const std::string& written) {
    const Rigidbody* rb = object.GetComponent<Rigidbody>();
    if (rb == nullptr) {
        throw DriverError("target " + written + ": \"" + object.name() +
                          "\" has no Rigidbody component");
    }
    return rb->isKinematic();
}

}  // namespace fd::driver
