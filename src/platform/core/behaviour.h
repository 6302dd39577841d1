#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/reflection.h"
#include "platform/core/sequence.h"

namespace fd {

class Collider;
struct Collision;
class Time;

/// A scripted component. The frame loop calls the hooks in its fixed order; Start runs once,
/// before the first Update. Delayed calls and sequences belong to the behaviour that started them.
class Behaviour : public Component {
public:
    static constexpr bool kIsBehaviour = true;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

    /// Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Calls this behaviour's registered method `method` after `seconds` of scaled time. An
    /// unknown name is a programming error (std::logic_error).
    void Invoke(std::string_view method, double seconds);
    void Invoke(std::string_view method, double seconds, MethodArg arg);
    /// Cancels every pending delayed call of this behaviour, or those of one method.
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    /// Runs `sequence` until its first wait, then from the frame loop; it stops when this
    /// behaviour's object becomes inactive or is destroyed.
    void StartSequence(Sequence sequence);
    void StopAllSequences();

    Time& time() const;

private:
    friend class Process;
    friend class ObjectLifecycle;
    friend class SceneObject;
    friend class Sequencer;
    friend class UpdateList;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    // Places in the process's Update and LateUpdate lists (UpdateList::kNone when not in one).
    size_t updateIndex_ = static_cast<size_t>(-1);
    size_t lateUpdateIndex_ = static_cast<size_t>(-1);
    size_t sequenceCount_ = 0;
};

}  // namespace fd
