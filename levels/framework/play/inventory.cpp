/*
 * Keeps the list of held items, first filled from the saved slots and then changed by adding,
 * removing, lending and inspecting. Each of these ends in `settle`, which drops what is used up
 * and then signals `changed`, even if the call altered nothing. A changed flag also leads there,
 * so an item can vanish without any call on the inventory.
 */
#include "levels/framework/play/inventory.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

/// A slot is saved as an empty list, or as: in use, visible, the item's number, the item's name.
enum SavedSlot { InUse, Visible, Number, Name, SavedSlotSize };

// Slots count from 0 in memory but from 1 in the record: index 0 has the key `inven1`.
std::string slotKey(int index) {
    return fmt::format("inven{}", index + 1);
}

} // namespace

Inventory::Inventory(const LevelDesign& design, LevelState& state)
    : design_(design),
      state_(state),
      followsFlags_(state.flagChanged.connect([this] { settle(); })) {
    for (int index = 0; index < design.settings.slotCount; ++index) {
        const Value saved = state.record().get(slotKey(index));
        const List* slot = saved.list();
        // The size is checked before any field is read. Only the in-use mark and the number count
        // here, and `canAdd` leaves out unknown items, duplicates and overflow. An unused slot
        // leaves no gap: an item saved in `inven2` behind an empty `inven1` becomes the first
        // entry.
        if (slot != nullptr && slot->size() >= SavedSlotSize && (*slot)[InUse].toBool())
            if (const Item item = (*slot)[Number].toInt(); canAdd(item))
                entries_.push_back({item});
    }
    settle();
}

bool Inventory::canAdd(Item item) const {
    return design_.item(item) != nullptr && !isFull() &&
           std::ranges::find(entries_, item, &Entry::item) == entries_.end();
}

void Inventory::add(Item item) {
    if (canAdd(item))
        entries_.push_back({item});
    settle();
}

void Inventory::remove(Item item) {
    std::erase_if(entries_, [item](const Entry& entry) { return entry.item == item; });
    settle();
}

void Inventory::takeOut(Item item, Whereabouts whereabouts) {
    for (Entry& entry : entries_)
        if (entry.item == item)
            entry.whereabouts = whereabouts;
    settle();
}

void Inventory::putBack(Whereabouts from) {
    for (Entry& entry : entries_)
        if (entry.whereabouts == from)
            entry.whereabouts = Whereabouts::InSlot;
    settle();
}

void Inventory::settle() {
    std::erase_if(entries_, [this](const Entry& entry) {
        // The lookup cannot give null, as entries get in only through `canAdd`. An item without a
        // condition is never used up, and one that is lent or inspected is spared until it is put
        // back.
        const Condition usedUp = design_.item(entry.item)->usedUpWhen;
        return entry.whereabouts == Whereabouts::InSlot && !usedUp.empty() && state_.holds(usedUp);
    });
    writeRecord();
    changed.emit();
}

void Inventory::writeRecord() const {
    Record record = state_.record();
    for (int index = 0; index < design_.settings.slotCount; ++index) {
        List slot;
        // Always as visible: a resumed game has no animation or view that would give an item back.
        if (index < std::ssize(entries_))
            slot = {true, true, entries_[index].item, fmt::format("i{}", entries_[index].item)};
        record.set(slotKey(index), std::move(slot));
    }
}

} // namespace pellorin
