/*
 * Sends the player to addresses outside the game, while rating goes to the rating prompt and does
 * nothing without one. The calls that take a level report to the usage log before they open
 * anything.
 */
#include "services/links.h"

#include "deployment.h"
#include "services/contact_mail.h"

#include <fmt/format.h>

namespace pellorin {

void Links::rate() const {
    if (rating_ != nullptr)
        rating_->openRatingPage();
}

void Links::writeToMaker() const {
    application_.openUrl(contactMailUrl(save_.language(), device_.details()));
}

bool Links::openWalkthrough(int level) const {
    log_.walkthroughOpened(level);
    const std::string opened = fmt::format("isWalkthroughEnabled_level_id_{}", level);
    const bool first = save_.markFirst(opened);
    // The mark is written before another program is opened, so a later call for the same level
    // returns false.
    save_.write();
    application_.openUrl(walkthroughPageOf(level));
    return first;
}

void Links::openMoreGames(int level) const {
    log_.moreGamesClicked(level, "store");
    application_.openUrl(std::string(deployment::makerSearch));
}

void Links::openGame(const OtherGame& game, int level) const {
    log_.moreGamesClicked(level, game.title);
    application_.openUrl(storePageOf(game));
}

void Links::wire(Clip& clip, std::string url) const {
    clip.onClick([this, url = std::move(url)] { application_.openUrl(url); });
}

} // namespace pellorin
