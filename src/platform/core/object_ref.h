#pragma once
// Generational handles to scene objects and components. Game code keeps these, never raw
// pointers: a handle to a destroyed or never-set target is empty, and following it throws
// MissingReference naming the field it came from.

#include "platform/core/missing_reference.h"
#include "platform/core/object_store.h"

namespace fd {

/// Shared state of ObjectRef and Ref<T>: store, id and the field label for messages.
class HandleBase {
public:
    /// True when the handle was never set (as opposed to pointing at a destroyed target).
    bool IsNull() const { return id_.IsNull(); }
    SlotId Id() const { return id_; }
    /// The field this handle was set into ("Type.field"), or nullptr.
    const char* Label() const { return label_; }
    void SetLabel(const char* label) { label_ = label; }
    void Reset() {
        store_ = nullptr;
        id_ = {};
    }
    /// Points the handle at a target, keeping its label (the loader resolves ids with this).
    void Bind(const ObjectStore* store, SlotId id) {
        store_ = store;
        id_ = id;
    }

protected:
    HandleBase() = default;
    HandleBase(const ObjectStore* store, SlotId id) : store_(store), id_(id) {}
    HandleBase(const HandleBase&) = default;
    // A labelled field keeps its own label when another handle is assigned to it.
    HandleBase& operator=(const HandleBase& other) {
        store_ = other.store_;
        id_ = other.id_;
        if (label_ == nullptr) {
            label_ = other.label_;
        }
        return *this;
    }
    [[noreturn]] void ThrowMissing() const;

    const ObjectStore* store_ = nullptr;
    SlotId id_{};
    const char* label_ = nullptr;

    ~HandleBase() = default;
};

/// A handle to a scene object.
class ObjectRef final : public HandleBase {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectStore* store, SlotId id) : HandleBase(store, id) {}
    ObjectRef(const ObjectRef&) = default;
    ObjectRef& operator=(const ObjectRef&) = default;
    ObjectRef& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    /// True when the object is live.
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    /// The object, or nullptr when it is gone or was never set.
    SceneObject* Get() const { return store_ ? store_->objects.Get(id_) : nullptr; }
    /// The object; throws MissingReference when there is none.
    SceneObject& operator*() const { return Deref(); }
    SceneObject* operator->() const { return &Deref(); }
    SceneObject& Deref() const {
        SceneObject* o = Get();
        if (o == nullptr) {
            ThrowMissing();
        }
        return *o;
    }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.id_ == b.id_ && (a.id_.IsNull() || a.store_ == b.store_);
    }
};

/// A handle to a component of type T (or one derived from it).
template <class T>
class Ref final : public HandleBase {
public:
    Ref() = default;
    Ref(const ObjectStore* store, SlotId id) : HandleBase(store, id) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    /// A handle to a component known to be a T (checked by the caller).
    static Ref FromComponent(const ObjectStore* store, SlotId id) { return Ref(store, id); }

    /// True when the component is live.
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    /// The component, or nullptr when it is gone or was never set.
    T* Get() const { return store_ ? static_cast<T*>(store_->components.Get(id_)) : nullptr; }
    T& operator*() const { return Deref(); }
    T* operator->() const { return &Deref(); }
    T& Deref() const {
        T* c = Get();
        if (c == nullptr) {
            ThrowMissing();
        }
        return *c;
    }
    friend bool operator==(const Ref& a, const Ref& b) {
        return a.id_ == b.id_ && (a.id_.IsNull() || a.store_ == b.store_);
    }
};

}  // namespace fd
