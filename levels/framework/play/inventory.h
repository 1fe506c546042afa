#pragma once

#include "levels/framework/design/level_design.h"
#include "levels/framework/level_state.h"

namespace pellorin {

/// The items that the player holds, filling the slots from the first without a gap. Every change is
/// written to the record's keys `inven<K>`.
class Inventory {
public:
    /// An item that is lent or inspected keeps its slot, but is not seen in it.
    enum class Whereabouts { InSlot, Lent, Inspected };

    struct Entry {
        Item item;
        Whereabouts whereabouts = Whereabouts::InSlot;
    };

    /// Holds what the record holds, less what is used up or no item of the level.
    Inventory(const LevelDesign& design, LevelState& state);
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    bool isFull() const { return std::ssize(entries_) >= design_.settings.slotCount; }

    /// Does nothing if the item is held already or there is no room.
    void add(Item item);
    void remove(Item item);
    void takeOut(Item item, Whereabouts whereabouts);
    /// Returns whatever is there to its slot, unless it is used up by now.
    void putBack(Whereabouts from);

    Signal<> changed;

private:
    bool canAdd(Item item) const;
    void settle();
    void writeRecord() const;

    const LevelDesign& design_;
    LevelState& state_;
    std::vector<Entry> entries_;
    Handle followsFlags_;
};

} // namespace pellorin
