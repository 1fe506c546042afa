/*
 * Gives the game named calls for what it reports, so that callers need not know the event texts or
 * whether a service exists.
 */
#pragma once

#include "platform/core/language.h"
#include "platform/services/outside_services.h"

namespace pellorin {

/// The events that the game reports to the analytics service, if there is one.
class UsageLog {
public:
    explicit UsageLog(Analytics* analytics) : analytics_(analytics) {}

    void start() const;

    void levelLoading(int level) const { sendLevel("Levelloading", level); }
    void levelCompleted(int level) const { sendLevel("LevelComplete", level); }
    void walkthroughOpened(int level) const { sendLevel("WalkThrouchClicked", level); }
    void shared(int level) const { sendLevel("FacebookShare", level); }
    // The name replaces the word Level in the event: "store" at level 12 gives store12.
    void moreGamesClicked(int level, std::string_view name) const {
        sendLevel("MoreGamesClicked", level, name);
    }
    void leaderboardClicked(int level) const;
    void languageSelected(Language language) const;
    void giftOpened(int level) const;

private:
    void sendLevel(std::string_view name, int level, std::string_view action = "Level") const;
    void send(AnalyticsEvent event) const;

    // Not owned, and may be null; then start and send reach no service.
    Analytics* analytics_;
};

} // namespace pellorin
