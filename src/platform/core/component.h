#pragma once

#include <string>

#include "platform/core/expected.h"
#include "platform/core/object_ref.h"
#include "platform/core/slot_map.h"

namespace fd {

class SceneObject;
class Transform;
class Process;
struct TypeInfo;

/// Data attached to a scene object (renderers, UI widgets, bodies) and the base of behaviours.
/// Every concrete type declares `static constexpr const char* kTypeName` and registers itself.
class Component {
public:
    static constexpr bool kIsBehaviour = false;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Process& process() const;
    const TypeInfo& Type() const { return *type_; }
    SlotId Id() const { return id_; }

    bool enabled() const { return enabled_; }
    /// Switches the component on or off; behaviours get OnEnable/OnDisable when their object is
    /// active.
    void SetEnabled(bool on);

    /// Checks fields as a whole once the scene data is read and its references resolved.
    virtual Expected<void> CheckFields() const { return Ok(); }

    /// A handle to this component.
    template <class T>
    Ref<T> SelfRef() const {
        return Ref<T>::FromComponent(StorePtr(), id_);
    }

protected:
    /// Platform components: the component became active and enabled on a live object, or stopped
    /// being so (deactivation, disabling, destruction). Behaviours have their own hooks instead.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    friend class SceneObject;
    friend class Process;
    friend class ObjectLifecycle;
    friend class WorldIndex;
    const ObjectStore* StorePtr() const;

    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    SlotId id_{};
    bool enabled_ = true;
    bool activated_ = false;  // OnActivated ran and OnDeactivated has not yet
    size_t typeSlot_ = 0;     // place in the process's index of live components by type
};

}  // namespace fd
