#pragma once
// Hooks physics into a game: the app's start-up calls both once.

namespace fd {

class Environment;
class TypeCatalog;

/// Registers BoxCollider, SphereCollider, CapsuleCollider, Rigidbody and TriggerRelay.
void RegisterPhysicsTypes(TypeCatalog& catalog);

/// Reads the "physics" settings (throws SceneDataError when they are bad) and gives every new
/// process a PhysicsWorld.
void InstallPhysics(Environment& env);

}  // namespace fd
