#pragma once

#include "levels/framework/play/inventory.h"
#include "platform/display/clip.h"
#include "platform/display/scroll_bar.h"

namespace pellorin {

/// Shows the inventory as a scrolling strip of slots, and lets the player drag items out of it.
class InventoryStrip {
public:
    /// Works `mcContent` and `mcScrollbar` of `hud`.
    InventoryStrip(Clip& hud, const LevelDesign& design, Inventory& inventory);

    Signal<Item> pressed;
    /// The slot whose item is to be named: the one under the pointer, held, or just tapped; null
    /// when none is.
    Signal<const Clip*> named;

    /// Has a pressed item follow the pointer. Let go over its own slot, the item was tapped, and
    /// its name stays a while; anywhere else, `dropped` is told where it lay, and says whether
    /// something took it. What nothing took glides back to its slot.
    void drag(Item item, std::function<bool(Rect)> dropped, Action tapped);
    void cancelDrag();

    /// Scrolls the first free slot into view, and says where on the stage it will then be.
    Point revealFreeSlot();
    /// Lets the newest item grow in its slot.
    void popInNewest(Action done);

private:
    void addSlot(const ClipArt& items);
    void showInventory();
    void scrollTo(float position);
    void scrollToRow(float row);
    void name(const Clip* slot);
    void nameAWhile(const Clip& slot);
    void glideHome(Clip& slot, Point home);

    Point home(std::size_t index) const { return firstHome_ + pitch_ * static_cast<float>(index); }
    float topRow() const { return scrollBar_.position() * hiddenRows_; }

    const LevelDesign& design_;
    Inventory& inventory_;
    Clip& container_;
    Point firstHome_;
    Point pitch_;
    float shownRows_ = 0;
    float hiddenRows_ = 0;
    ScrollBar scrollBar_;
    std::vector<Clip*> frames_; ///< The slots as drawn, which stay put while their items move.
    std::vector<Clip*> slots_;
    std::vector<Clip*> badges_; ///< One over each slot: its item opens with a tap.
    std::size_t shownCount_ = 0;
    Handle drag_;
    Clip* gliding_ = nullptr;
    int names_ = 0; ///< Counts the names shown, so that a timer hides only its own.
};

} // namespace pellorin
