#pragma once

#include "levels/framework/play/inventory_strip.h"
#include "levels/framework/play/item_label.h"
#include "levels/framework/play/navigator.h"
#include "levels/framework/play/play_clock.h"

namespace pellorin {

/// The screen on which a game is played: the scene, with the interface over it. It ties the
/// inventory, the navigation and the clock together.
class PlayScreen final : public Clip, private Play {
public:
    /// `finished` runs when the game has been won.
    PlayScreen(Stage& stage, const LevelContext& level, Action finished);

    /// Shows the first scene; the screen must be on the stage by then.
    void start() { navigator_.resume(); }
    std::string_view currentLabel() const override;
    void setPausedByShell(bool paused);

private:
    void goTo(std::string_view label) override { navigator_.goTo(label); }
    void goToLater(Duration delay, std::string_view label) override;
    bool pickUp(Item item, Action landed) override;
    void finish(Duration delay) override;
    Handle offerSkip(Action skipped) override;
    void sayItWaits(const Clip& thing) override;

    void use(Item item);
    void land(Item item, Action done);
    void applyPause();
    void countTallies();

    const LevelContext& level_;
    Action finished_;
    Clip& scenes_;
    Clip& hud_;
    PlayClock clock_;
    Inventory inventory_;
    InventoryStrip strip_;
    ItemLabel label_;
    Navigator navigator_;
    bool pausedByShell_ = false;
    bool pausedByPanel_ = false;
    int waitNotes_ = 0;
    int skipOffers_ = 0;
};

} // namespace pellorin
