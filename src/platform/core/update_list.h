#pragma once

#include <cstddef>
#include <vector>

namespace fd {

class Behaviour;

/// The behaviours one per-frame hook runs on, in the order they went live. Removal leaves a gap
/// that Compact closes at the end of the frame, so the list can be walked while hooks run.
class UpdateList {
public:
    /// `slot` is the Behaviour member that remembers the entry's place in this list.
    explicit UpdateList(size_t Behaviour::*slot) : slot_(slot) {}

    void Add(Behaviour& b);
    void Remove(Behaviour& b);
    void Compact();
    void Clear() { items_.clear(); }
    size_t size() const { return items_.size(); }
    Behaviour* operator[](size_t i) const { return items_[i]; }

    static constexpr size_t kNone = static_cast<size_t>(-1);

private:
    size_t Behaviour::*slot_;
    std::vector<Behaviour*> items_;
    bool dirty_ = false;
};

}  // namespace fd
