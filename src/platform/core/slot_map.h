#pragma once
// Index + generation storage: a freed slot bumps its generation, so an old id resolves to nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fd {

/// The id of a slot: its index and the generation it was handed out with. Generation 0 is "never
/// set".
struct SlotId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return generation == 0; }
    friend bool operator==(SlotId, SlotId) = default;
};

/// Holds non-owning pointers by SlotId.
template <class T>
class SlotMap {
public:
    SlotId Insert(T* value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.value = value;
        return {index, s.generation};
    }

    /// Frees the slot; ids handed out for it become stale.
    void Erase(SlotId id) {
        if (!Contains(id)) {
            return;
        }
        Slot& s = slots_[id.index];
        s.value = nullptr;
        ++s.generation;
        if (s.generation == 0) {
            s.generation = 1;
        }
        free_.push_back(id.index);
    }

    T* Get(SlotId id) const {
        if (id.index >= slots_.size()) {
            return nullptr;
        }
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.value : nullptr;
    }

    bool Contains(SlotId id) const { return Get(id) != nullptr; }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        T* value = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace fd
