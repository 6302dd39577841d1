// Delivery of trigger and collision reports to behaviours: those on each collider's object and
// on the object of the body it moves with, and those TriggerRelays there point at. A behaviour
// gets each report once, even when it is reached several ways.

#include <unordered_set>

#include "platform/core/process.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_relay.h"

namespace fd {

namespace {

struct IdHash {
    size_t operator()(SlotId id) const {
        return std::hash<uint64_t>()((uint64_t{id.index} << 32) | id.generation);
    }
};

/// The objects that hear about a collider: its own and its body's.
std::vector<ObjectRef> Listeners(const Collider& c) {
    std::vector<ObjectRef> out{c.gameObject().Self()};
    if (Rigidbody* rb = c.attachedRigidbody();
        rb != nullptr && &rb->gameObject() != &c.gameObject()) {
        out.push_back(rb->gameObject().Self());
    }
    return out;
}

/// Calls `call` on each live, enabled behaviour of the objects (and on relay receivers when
/// `relays`), each behaviour once.
template <class F>
void ForEachReceiver(const std::vector<ObjectRef>& objects, bool relays,
                     std::unordered_set<SlotId, IdHash>& done, F&& call) {
    for (const ObjectRef& ref : objects) {
        SceneObject* o = ref.Get();
        if (o == nullptr) {
            continue;
        }
        // Hooks may add components: the list is taken first.
        std::vector<Ref<Component>> list;
        for (const auto& c : o->components()) {
            list.push_back(c->SelfRef<Component>());
        }
        for (const auto& cref : list) {
            Component* c = cref.Get();
            if (c == nullptr) {
                continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                if (b->isActiveAndEnabled() && done.insert(b->Id()).second) {
                    call(*b);
                }
            } else if (auto* relay = dynamic_cast<TriggerRelay*>(c); relay != nullptr && relays) {
                if (!relay->enabled()) {
                    continue;
                }
                if (Behaviour* b = relay->Receiver(); b != nullptr && done.insert(b->Id()).second) {
                    call(*b);
                }
            }
        }
    }
}

void DeliverTrigger(Process& process, bool enter, const Ref<Collider>& first,
                    const Ref<Collider>& second) {
    std::unordered_set<SlotId, IdHash> done;
    const char* hook = enter ? ".OnTriggerEnter" : ".OnTriggerExit";
    auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self.IsValid() || !other.IsValid()) {
            return;
        }
        ForEachReceiver(Listeners(*self), /*relays=*/true, done, [&](Behaviour& b) {
            Collider* o = other.Get();
            if (o == nullptr) {
                return;
            }
            process.Guard(b.Type().name + hook, [&] {
                if (enter) {
                    b.OnTriggerEnter(*o);
                } else {
                    b.OnTriggerExit(*o);
                }
            });
        });
    };
    side(first, second);
    side(second, first);
}

void DeliverCollision(Process& process, const physics::CollisionReport& r) {
    std::unordered_set<SlotId, IdHash> done;
    auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other, Vec3 normal,
                    Vec3 relative) {
        if (!self.IsValid() || !other.IsValid()) {
            return;
        }
        ForEachReceiver(Listeners(*self), /*relays=*/false, done, [&](Behaviour& b) {
            Collider* o = other.Get();
            Collider* s = self.Get();
            if (o == nullptr || s == nullptr) {
                return;
            }
            Collision c;
            c.collider = o;
            c.gameObject = &o->gameObject();
            c.rigidbody = o->attachedRigidbody();
            c.layer = o->gameObject().layer();
            c.thisCollider = s;
            c.point = r.point;
            c.normal = normal;
            c.relativeVelocity = relative;
            process.Guard(b.Type().name + ".OnCollisionEnter", [&] { b.OnCollisionEnter(c); });
        });
    };
    side(r.a, r.b, r.normalOnB, r.velocityA - r.velocityB);
    side(r.b, r.a, -r.normalOnB, r.velocityB - r.velocityA);
}

// Still in the world with the entry the report was made for (0: any entry).
bool Current(const Ref<Collider>& c, uint64_t order) {
    const Collider* collider = c.Get();
    if (collider == nullptr) {
        return false;
    }
    const physics::ColliderEntry* e = PhysicsWorld::Impl::EntryOf(*collider);
    return e != nullptr && (order == 0 || e->order == order);
}

}  // namespace

void PhysicsWorld::Impl::Deliver() {
    // Taken first: hooks may queue reports or move colliders in and out of the world.
    std::vector<physics::TriggerReport> synthetic = std::move(queued);
    std::vector<physics::TriggerReport> triggers = std::move(triggerReports);
    std::vector<physics::CollisionReport> collisions = std::move(collisionReports);
    queued.clear();
    triggerReports.clear();
    collisionReports.clear();
    for (const auto& list : {&synthetic, &triggers}) {
        for (const physics::TriggerReport& r : *list) {
            if (Current(r.first, r.orderFirst) && Current(r.second, r.orderSecond)) {
                DeliverTrigger(process, r.enter, r.first, r.second);
            }
        }
    }
    for (const physics::CollisionReport& r : collisions) {
        if (Current(r.a, r.orderA) && Current(r.b, r.orderB)) {
            DeliverCollision(process, r);
        }
    }
}

}  // namespace fd
