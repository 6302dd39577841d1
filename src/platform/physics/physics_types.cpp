/*
 * Makes the physics components known to the catalog and arranges a world for each process.
 * Settings are read once, at installation, so bad ones throw there and not when a process starts.
 */
#include "platform/physics/physics_types.h"

#include <memory>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/trigger_relay.h"

namespace fd {

void RegisterPhysicsTypes(TypeCatalog& catalog) {
    catalog.Register<BoxCollider>();
    catalog.Register<SphereCollider>();
    catalog.Register<CapsuleCollider>();
    catalog.Register<Rigidbody>();
    catalog.Register<TriggerRelay>();
}

void InstallPhysics(Environment& env) {
    PhysicsSettings settings = PhysicsSettings::Read(env.settings());
    // The settings are captured by value because the installer outlives this call.
    env.AddInstaller(
        [settings](Process& p) { p.AddSystem(std::make_unique<PhysicsWorld>(p, settings)); });
}

}  // namespace fd
