/*
 * Fills the layer with hidden popups and wires their buttons to the player services. A rebuild
 * empties the layer first and then replaces the stored references, which `show` uses to find a
 * panel. Each panel depends on its own module, so one that is missing leaves the others working.
 */
#include "shell/popups/level_panels.h"

#include "shell/popups/popup.h"

#include <fmt/format.h>

namespace pellorin {

void LevelPanels::rebuild() {
    layer_.removeChildren();
    if (Clip* panel = build(Panel::Rate, "rate_mc", "rateusPanel", "btnClose"))
        panel->child("rate_btn").onClick([this] { services_.links.rate(); });
    if (Clip* panel = build(Panel::Share, "share_mc", "sharePanel", "btnClose"))
        panel->child("facebook_btn").onClick([this] { services_.sharing.share(); });
    if (Clip* panel = build(Panel::Promotion, "poppanel_mc", "poppanel", "poppanel.btnClose"))
        wireGame(panel->child("poppanel.play_txt1"), otherGames[4]);
    if (Clip* panel = build(Panel::EndLink, "endlink_mc", "congh", "congh.btnClose")) {
        for (std::size_t game = 0; game < 3; ++game)
            wireGame(panel->child(fmt::format("congh.play_txt{}", game + 1)), otherGames[game]);
        services_.links.wire(panel->child("congh.storeLink"),
                             storePageOf(otherGames[3]) + "?hl=en");
    }
    buildUnshown();
}

void LevelPanels::show(Panel panel) {
    // For a panel that was never built, the lookup adds an empty reference, and the test then
    // skips it.
    if (const ClipRef& clip = panels_[panel])
        clip->show();
}

Clip* LevelPanels::build(Panel panel, std::string_view className, std::string name,
                         std::string_view closeButton) {
    Clip* clip = modules_.addTo(layer_, className, std::move(name));
    // Registered only once it exists; `closable` also hides it, so a new panel stays out of sight
    // until `show`.
    if (clip != nullptr)
        panels_[panel] = closable(*clip, closeButton);
    return clip;
}

/// Hints, skips and walkthroughs cost nothing, so these stand ready and nothing opens them.
void LevelPanels::buildUnshown() {
    for (const std::string name :
         {"mcSkipPuzzleContainer", "mcWalkthrough", "mcHintPuzzleContainer"})
        if (Clip* panel = modules_.addTo(layer_, name + "_mc", name)) {
            panel->gotoAndStop(2);
            panel->hide();
        }
    if (Clip* rating = modules_.addTo(layer_, "puzzletxt_mc", "puzzletxt")) {
        // The popup is the child inside the added clip, so it is the child that gets hidden and
        // closed.
        Clip& popup = closable(rating->child("puzzletxt"));
        popup.child("conform").onClick([this, &popup] {
            popup.hide();
            services_.links.rate();
        });
    }
}

// The level number is read at the click, not when the panel is built. The game is held by
// reference, so it must outlive the button; the callers pass elements of `otherGames`.
void LevelPanels::wireGame(Clip& button, const OtherGame& game) const {
    button.onClick([this, &game] { services_.links.openGame(game, level_.number()); });
}

} // namespace pellorin
