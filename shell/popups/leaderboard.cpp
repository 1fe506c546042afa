/*
 * Submits the score and opens the board only for a player whom the service reports as signed in;
 * otherwise the request ends at the prompt. A later sign-in makes up for a refused submission,
 * since its handler submits the score as it stands then. The service pointer may be null, so
 * signing in, submitting and showing test it first.
 */
#include "shell/popups/leaderboard.h"

#include "deployment.h"
#include "shell/popups/popup.h"
#include "shell_art.h"

namespace pellorin {

Leaderboard::Leaderboard(Clip& layer, GamesService* games, const Progress& progress,
                         const UsageLog& log)
    : prompt_(closable(layer.add(shellArt()["sign_in"], "loginpopup"), "clbtn")),
      games_(games),
      progress_(progress),
      log_(log) {
    prompt_.child("loginBtn").onClick([this] { signIn(); });
    if (games != nullptr)
        prompt_.keep(games->signedIn.connect([this] {
            hidePrompt();
            submitScore();
            games_->loadScores(deployment::leaderboardId);
        }));
}

void Leaderboard::signIn() {
    if (games_ != nullptr)
        games_->signIn();
}

void Leaderboard::submitScore() {
    if (games_ != nullptr && checkSignedIn())
        games_->submitScore(deployment::leaderboardId, progress_.levelsCompletedTotally());
}

void Leaderboard::show() {
    if (games_ == nullptr)
        return;
    if (checkSignedIn()) {
        games_->loadLeaderboards();
        games_->showLeaderboard(deployment::leaderboardId);
        games_->loadScores(deployment::leaderboardId);
    }
    // Logged for a player who is not signed in too, but not without the service.
    log_.leaderboardClicked(0);
}

// Needs `games_` to be set, which both callers test before.
bool Leaderboard::checkSignedIn() {
    if (!games_->isSignedIn())
        prompt_.show();
    return games_->isSignedIn();
}

} // namespace pellorin
