#pragma once
// Lists whose members remember their place in them, so one leaves in constant time: the last
// member moves into the gap and is told its new place. The order of a list is not kept.

#include <cstddef>
#include <vector>

namespace fd {

/// Appends `item`, writing its place to `slotOf(*item)`.
template <class T, class SlotOf>
void SlotListAdd(std::vector<T*>& list, T* item, SlotOf&& slotOf) {
    slotOf(*item) = list.size();
    list.push_back(item);
}

/// Removes `item` from the place it remembers; false (and nothing changed) when it is not there.
template <class T, class SlotOf>
bool SlotListRemove(std::vector<T*>& list, T* item, SlotOf&& slotOf) {
    const size_t slot = slotOf(*item);
    if (slot >= list.size() || list[slot] != item) {
        return false;
    }
    list[slot] = list.back();
    slotOf(*list[slot]) = slot;
    list.pop_back();
    return true;
}

}  // namespace fd
