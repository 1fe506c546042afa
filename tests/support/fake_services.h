#pragma once

#include "platform/services/outside_services.h"

#include <vector>

namespace pellorin {

/// Outside services that note what they are sent, and answer only as a test tells them to.
class FakeServices {
public:
    /// For one run of the game, which must end before this object does.
    OutsideServices connect();

    /// The calls to one service since it was last asked, such as "submitScore 3" for "games".
    std::vector<std::string> take(const std::string& service);
    /// Lets the sign-in that was asked for succeed.
    void finishSignIn();

    bool signedIn = false;
    bool loggedIn = true;
    bool videoReady = false;
    bool notificationsAvailable = true;

    /// Of the current run.
    Advertising* advertising = nullptr;
    /// Each finishes a share dialog that was opened.
    std::vector<Action> shareDialogs;

private:
    template <typename Service>
    struct Fake;
    struct Games;
    struct Videos;
    struct Social;
    struct Tracker;
    struct Push;
    struct Rating;

    GamesService* games_ = nullptr;
    std::map<std::string, std::vector<std::string>> calls_;
};

} // namespace pellorin
