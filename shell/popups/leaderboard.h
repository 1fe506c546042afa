#pragma once

#include "platform/display/clip.h"
#include "services/usage_log.h"
#include "shell/saves/progress.h"

namespace pellorin {

/// The number of completed levels as a score in the games service. What needs a player who is
/// signed in shows the sign-in prompt otherwise; without the service nothing happens at all.
class Leaderboard {
public:
    Leaderboard(Clip& layer, GamesService* games, const Progress& progress, const UsageLog& log);

    void signIn();
    void submitScore();
    void show();
    void hidePrompt() { prompt_.hide(); }

private:
    bool checkSignedIn();

    Clip& prompt_;
    GamesService* games_;
    const Progress& progress_;
    const UsageLog& log_;
};

} // namespace pellorin
