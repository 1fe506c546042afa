/*
 * Stands in for the outside services by writing down each request as a line of text and answering
 * questions from the flags of FakeServices. connect builds a fresh set for one run of the game,
 * which owns them, while the call lists belong to FakeServices and carry over between runs. Tests
 * read a list with take and complete pending work themselves, through finishSignIn or the stored
 * share actions. Since each fake refers back to FakeServices, the game has to end first.
 */
#include "tests/support/fake_services.h"

#include <fmt/format.h>

namespace pellorin {

using Text = std::string_view;

template <typename Service>
struct FakeServices::Fake : Service {
    // Looking the name up creates its empty list, so take works even if no call was made. A
    // std::map keeps references to its values valid when others are added.
    Fake(FakeServices& all, const std::string& name) : all(all), calls(all.calls_[name]) {}

    void note(std::string call) { calls.push_back(std::move(call)); }

    FakeServices& all;
    std::vector<std::string>& calls;
};

struct FakeServices::Games final : Fake<GamesService> {
    using Fake::Fake;
    // Only notes the request; the player stays signed out until finishSignIn.
    void signIn() override { note("signIn"); }
    // Flags are read at each call, so a test can change the answer during a run.
    bool isSignedIn() const override { return all.signedIn; }
    void submitScore(Text, int score) override { note(fmt::format("submitScore {}", score)); }
    void showLeaderboard(Text) override { note("showLeaderboard"); }
    void loadLeaderboards() override { note("loadLeaderboards"); }
    void loadScores(Text) override { note("loadScores"); }
};

struct FakeServices::Videos final : Fake<Advertising> {
    using Fake::Fake;
    void start(Text) override { note("start"); }
    void loadVideo(Text, bool show) override { note(show ? "load and show" : "load"); }
    bool isVideoReady() const override { return all.videoReady; }
    void showVideo() override { note("show"); }
};

struct FakeServices::Social final : Fake<SocialClient> {
    using Fake::Fake;
    void start(Text) override { note("start"); }
    bool isLoggedIn() const override { return all.loggedIn; }
    void logIn(Text permission) override { note(fmt::format("logIn {}", permission)); }
    void openShareDialog(const Share& share, Action finished) override {
        note(fmt::format("{}|{}|{}", share.name, share.caption, share.link));
        // Kept instead of called: the dialog counts as open until the test runs the action.
        all.shareDialogs.push_back(std::move(finished));
    }
};

struct FakeServices::Tracker final : Fake<Analytics> {
    using Fake::Fake;
    void start(Text) override { note("start"); }
    // A screen is a bare name and an event has four parts with bars between, so the two can be
    // told apart in one list.
    void viewScreen(Text name) override { note(std::string(name)); }
    void send(const AnalyticsEvent& event) override {
        note(fmt::format("{}|{}|{}|{}", event.category, event.action, event.label, event.value));
    }
};

struct FakeServices::Push final : Fake<PushService> {
    using Fake::Fake;
    bool areNotificationsAvailable() const override { return all.notificationsAvailable; }
    void start(Text, Text, bool option) override { note(fmt::format("start {}", option)); }
};

struct FakeServices::Rating final : Fake<RatingPrompt> {
    using Fake::Fake;
    void setUp(Text title, Text message) override { note(fmt::format("{}|{}", title, message)); }
    void openRatingPage() override { note("open"); }
};

OutsideServices FakeServices::connect() {
    OutsideServices services{.games = std::make_unique<Games>(*this, "games"),
                             .advertising = std::make_unique<Videos>(*this, "advertising"),
                             .social = std::make_unique<Social>(*this, "social"),
                             .analytics = std::make_unique<Tracker>(*this, "analytics"),
                             .push = std::make_unique<Push>(*this, "push"),
                             .rating = std::make_unique<Rating>(*this, "rating")};
    // The objects stay where they are when the unique_ptrs move to the game, so these pointers
    // hold until that run ends.
    games_ = services.games.get();
    advertising = services.advertising.get();
    // Actions from an earlier run belong to a game that is gone. The call lists are not cleared
    // here.
    shareDialogs.clear();
    return services;
}

std::vector<std::string> FakeServices::take(const std::string& service) {
    // Empties the list but leaves it in the map, since the fakes hold references to it. An unknown
    // name, or asking before the first connect, throws.
    return std::exchange(calls_.at(service), {});
}

void FakeServices::finishSignIn() {
    // Set before the signal, so that a listener asking isSignedIn already gets true. Needs a
    // connected run, as games_ is null before that.
    signedIn = true;
    games_->signedIn.emit();
}

} // namespace pellorin
