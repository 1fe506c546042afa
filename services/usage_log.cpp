/*
 * Turns what happens in the game into analytics events. They all pass through one last step, which
 * prefixes the category and drops the event if there is no service.
 */
#include "services/usage_log.h"

#include "deployment.h"

#include <fmt/format.h>

namespace pellorin {

void UsageLog::start() const {
    if (analytics_ == nullptr)
        return;
    analytics_->start(deployment::trackingId);
    analytics_->viewScreen("Pellorin-homes creen");
}

void UsageLog::leaderboardClicked(int level) const {
    send({"LeaderboadClicked", fmt::format("Level{}", level), "LeaderboadClicked", 1});
}

void UsageLog::languageSelected(Language language) const {
    const std::string key(keyOf(language));
    send({"LangageSelected", key, "LevelNum" + key, 1});
}

void UsageLog::giftOpened(int level) const {
    send({"dailygiftOpen", fmt::format("Gift{}", level), "Gift-Pellorin", 75});
}

// For LevelComplete at level 12 with the default action, the texts are Pellorin-LevelComplete,
// Level12 and LevelNum12, and the number is 12.
void UsageLog::sendLevel(std::string_view name, int level, std::string_view action) const {
    send({std::string(name), fmt::format("{}{}", action, level), fmt::format("LevelNum{}", level),
          level});
}

void UsageLog::send(AnalyticsEvent event) const {
    event.category.insert(0, "Pellorin-");
    if (analytics_ != nullptr)
        analytics_->send(event);
}

} // namespace pellorin
