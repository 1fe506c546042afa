/*
 * Shows the levels as pages of a single clip, whose current frame is the page number. The
 * constructor fetches the page from the panel modules and connects its buttons, with paging, the
 * sound switch and the jump panel each wired by a method of their own. The arrows, the jump panel
 * and the way back to the starting page all end in showPage(), which keeps the buttons in step
 * with the page.
 */
#include "shell/screens/grid_page.h"

#include "contracts/panel_host.h"
#include "shell/popups/popup.h"
#include "shell_art.h"

namespace pellorin {
namespace {

// One is taken off before the division so that a page's last level stays on it: level
// levelsToAPage gives page 1, the next level page 2. A number outside 1 to levelCount, such as 0,
// gives page 1.
int pageOf(int level) {
    return level >= 1 && level <= levelCount ? (level - 1) / levelsToAPage + 1 : 1;
}

/// The number in a name such as "L27", which must start with `letter`; 0 if there is none.
int numberAfter(char letter, const std::string& name) {
    return name.starts_with(letter) ? Value(name.substr(1)).toInt() : 0;
}

} // namespace

GridPage::GridPage(const Platform& platform, const PanelModules& modules, MainSave& save,
                   PlayerServices& services, const Ways& ways)
    : Clip(platform.stage),
      save_(save),
      page_(modules.addTo(*this, "promotion_mc", "dragger")),
      startingPage_(pageOf(Progress(save).lastEntered())) {
    // Without the page clip only a way home is offered. tiles_ stays null then, so nothing that
    // leads to showPage() may be wired before this return.
    if (page_ == nullptr) {
        add(shellArt()["bare_page"]).child("Homebtn").onPress(ways.home);
        return;
    }

    wirePaging(ways.enterLevel);
    wireSoundSwitch();
    services.coins.showIn(page_->child("earnbtn1.coinTxt"));
    page_->child("Homebtn").onPress(ways.home);
    page_->child("lan_btn").onPress(ways.chooseLanguage);
    page_->child("show_lead").onClick(ways.showLeaderboard);
    page_->child("contact").onPress([&services] { services.links.writeToMaker(); });

    if (Clip* panel = modules.addTo(*this, "drager_mc11", "FrateusPanel"))
        wireJumpPanel(closable(*panel));
    if (std::unique_ptr<Clip> art = modules.getClass("earncoin_mc")) {
        EarnCoinsPage& earnCoins =
            add(std::make_unique<EarnCoinsPage>(platform, std::move(art), save, services));
        page_->child("earnbtn1").onPress([&earnCoins] { earnCoins.open(); });
    }
}

void GridPage::wirePaging(const std::function<void(int)>& enterLevel) {
    tiles_ = &page_->child("dragger.TotalLevel");
    // One listener on the parent serves all tiles and tells them apart by name: a click on "L27"
    // enters level 27. A click on anything else gives 0 and is ignored.
    keep(tiles_->listen(Pointer::Click, [enterLevel](const PointerEvent& event) {
        if (const int level = numberAfter('L', event.target.name()); level != 0)
            enterLevel(level);
    }));
    page_->child("dragger.prevBtn").onClick([this] { turnPage(-1); });
    page_->child("dragger.nextBtn").onClick([this] { turnPage(1); });
    page_->child("curmission").onPress([this] { showPage(startingPage_); });
    showPage(startingPage_);
}

void GridPage::wireSoundSwitch() {
    Clip& mute = page_->child("btnMute");
    // Frame 1 stands for effects on, frame 2 for off. The click handler keeps a copy of this
    // lambda, since the local one is gone by then.
    const auto showSwitch = [this, &mute] { mute.gotoAndStop(save_.effectsOn() ? 1 : 2); };
    showSwitch();
    mute.onClick([this, showSwitch] {
        save_.setEffectsOn(!save_.effectsOn());
        showSwitch();
    });
}

void GridPage::wireJumpPanel(Clip& panel) {
    page_->child("fastBtn").onPress([&panel] { panel.show(); });
    Clip& buttons = panel.child("Drag1");
    keep(buttons.listen(Pointer::Down, [this, &panel, &buttons](const PointerEvent& event) {
        const std::string name = event.target.name();
        if (name == "nextBtn" || name == "prevbtn") {
            buttons.gotoAndStop(name == "nextBtn" ? 2 : 1);
        } else if (const int jump = numberAfter('a', name); jump != 0) {
            panel.hide();
            // Jump buttons are two pages apart: "a3" leads to page 6.
            showPage(2 * jump);
        }
    }));
}

void GridPage::turnPage(int by) {
    showPage(tiles_->currentFrame() + by);
    // The frame is read back after the move, so the page saved is the one the clip really stopped
    // at. Jumps do not save it.
    save_.set("Fframe", tiles_->currentFrame());
}

void GridPage::showPage(int page) {
    tiles_->gotoAndStop(page);
    // Hiding an arrow at either end keeps turnPage() from being asked for a page before the first
    // or after the last.
    page_->child("dragger.prevBtn").setVisible(page > 1);
    page_->child("dragger.nextBtn").setVisible(page < tiles_->frameCount());
    page_->child("curmission").setVisible(page != startingPage_);
}

} // namespace pellorin
