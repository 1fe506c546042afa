#include "levels/framework/play/inventory_strip.h"

#include "framework_art.h"
#include "platform/display/stage.h"

#include <fmt/format.h>

#include <cmath>

namespace pellorin {
namespace {

constexpr Duration scrollTime = 500ms;
constexpr Duration popInTime = 200ms;
constexpr Duration glideTime = 250ms;
/// A tapped item's name stays this long, as a touch screen has no pointer to hover with.
constexpr Duration nameTime = 3s;

} // namespace

InventoryStrip::InventoryStrip(Clip& hud, const LevelDesign& design, Inventory& inventory)
    : design_(design),
      inventory_(inventory),
      container_(
          hud.child("mcContent.strip").add(std::make_unique<Clip>(hud.stage(), "mcContainer"))),
      scrollBar_(hud.child("mcScrollbar"), [this](float position) { scrollTo(position); }) {
    const Clip& strip = *container_.parent();
    firstHome_ = strip.child("place1").boundsIn(strip).centre();
    pitch_ = strip.child("place2").boundsIn(strip).centre() - firstHome_;
    shownRows_ = std::round(strip.art().window.value().height / pitch_.y);
    hiddenRows_ = std::max(static_cast<float>(design.settings.slotCount) - shownRows_, 1.0F);
    // A press on an arrow moves the strip by one slot, so that every press moves it alike.
    scrollBar_.setStep(1 / hiddenRows_);

    for (int i = 0; i < design.settings.slotCount; ++i)
        addSlot(design.art["items"]);
    container_.keep(inventory.changed.connect([this] { showInventory(); }));
    showInventory();
}

void InventoryStrip::addSlot(const ClipArt& items) {
    const Point place = home(slots_.size());
    Clip& frame = container_.add(frameworkArt()["slot"]);
    frame.setPosition(place);

    Clip& slot = container_.add(items, fmt::format("i{}", slots_.size() + 1));
    slot.setPosition(place);
    // The whole slot takes the item's taps, not just the item's picture: its corners and its badge
    // too.
    for (Clip* part : {&frame, &slot}) {
        part->onPress([this, &slot] {
            if (slot.isVisible())
                pressed.emit(slot.currentFrame());
        });
        part->keep(part->listen(Pointer::Over, [this, &slot](const auto&) {
            name(slot.isVisible() ? &slot : nullptr);
        }));
        part->keep(part->listen(Pointer::Out, [this](const auto&) { name(nullptr); }));
    }
    frames_.push_back(&frame);
    slots_.push_back(&slot);

    badges_.push_back(&container_.add(frameworkArt()["opens_badge"]));
    badges_.back()->setPosition(place);
}

void InventoryStrip::showInventory() {
    const auto& entries = inventory_.entries();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool held = i < entries.size();
        const bool shown = held && entries[i].whereabouts == Inventory::Whereabouts::InSlot;
        slots_[i]->setVisible(shown);
        badges_[i]->setVisible(shown && !design_.item(entries[i].item)->view.empty());
        if (held)
            slots_[i]->gotoAndStop(entries[i].item);
    }

    // Using an item up must not leave the player looking at empty slots, or at another item's name.
    if (std::exchange(shownCount_, entries.size()) > entries.size()) {
        scrollToRow(std::min(topRow(), static_cast<float>(entries.size()) - shownRows_));
        name(nullptr);
    }
}

void InventoryStrip::drag(Item item, std::function<bool(Rect)> dropped, Action tapped) {
    const auto& entries = inventory_.entries();
    const std::size_t index =
        std::ranges::find(entries, item, &Inventory::Entry::item) - entries.begin();
    Clip& slot = *slots_.at(index);

    // The name stays while the item is held, as a touch screen has no other time to show it.
    // Let go over its own slot, anywhere on it, the item was tapped.
    const auto release = [this, &slot, index, dropped = std::move(dropped),
                          tapped = std::move(tapped)] {
        const Rect lay = slot.bounds();
        const Point held = slot.position();
        cancelDrag();
        if (frames_[index]->bounds().contains(slot.stage().pointerPosition())) {
            nameAWhile(slot);
            tapped();
            return;
        }
        name(nullptr);
        if (!dropped(lay) && slot.isVisible()) {
            slot.setPosition(held);
            glideHome(slot, home(index));
        }
    };
    const auto lose = [this] {
        cancelDrag();
        name(nullptr);
    };
    cancelDrag();
    drag_ = slot.stage().startDrag(slot, {.released = release, .lost = lose});
}

void InventoryStrip::cancelDrag() {
    drag_.reset();
    if (gliding_ != nullptr)
        std::exchange(gliding_, nullptr)->stopTween();
    for (std::size_t i = 0; i < slots_.size(); ++i)
        slots_[i]->setPosition(home(i));
}

void InventoryStrip::glideHome(Clip& slot, Point home) {
    gliding_ = &slot;
    slot.tween({.position = home, .duration = glideTime, .done = [this] { gliding_ = nullptr; }});
}

void InventoryStrip::name(const Clip* slot) {
    ++names_;
    named.emit(slot);
}

void InventoryStrip::nameAWhile(const Clip& slot) {
    name(&slot);
    container_.after(nameTime, [this, shown = names_] {
        if (shown == names_)
            name(nullptr);
    });
}

Point InventoryStrip::revealFreeSlot() {
    const auto row = static_cast<float>(shownCount_);
    scrollToRow(std::clamp(topRow(), row + 1 - shownRows_, row));
    return container_.parent()->localToStage(home(shownCount_) - pitch_ * topRow());
}

void InventoryStrip::popInNewest(Action done) {
    Clip& slot = *slots_.at(std::max<std::size_t>(shownCount_, 1) - 1);
    slot.setScale(0);
    slot.tween({.scale = 1, .duration = popInTime, .done = std::move(done)});
}

void InventoryStrip::scrollToRow(float row) {
    scrollBar_.setPosition(row / hiddenRows_);
}

void InventoryStrip::scrollTo(float position) {
    container_.tween({.position = Point{0, -std::round(position * hiddenRows_ * pitch_.y)},
                      .duration = scrollTime,
                      .ease = Ease::ExponentialOut});
}

} // namespace pellorin
