#pragma once

#include "platform/core/signal.h"

#include <memory>
#include <string>

namespace pellorin {

/// Keeps the player's score on a leaderboard. Its failures are never reported.
class GamesService {
public:
    virtual ~GamesService() = default;

    Signal<> signedIn;

    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void submitScore(std::string_view leaderboard, int score) = 0;
    virtual void showLeaderboard(std::string_view leaderboard) = 0;
    /// These two bring the service's own copies up to date; the game has no use for the answers.
    virtual void loadLeaderboards() = 0;
    virtual void loadScores(std::string_view leaderboard) = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;

    Signal<> presented; ///< A video now covers the screen.
    Signal<> rewarded;  ///< It has been watched to its end.
    Signal<> dismissed;

    virtual void start(std::string_view unit) = 0;
    virtual void loadVideo(std::string_view unit, bool showWhenLoaded) = 0;
    virtual bool isVideoReady() const = 0;
    virtual void showVideo() = 0;
};

struct Share {
    std::string name;
    std::string caption;
    std::string link;
    std::string picture;
};

class SocialClient {
public:
    virtual ~SocialClient() = default;

    virtual void start(std::string_view applicationId) = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logIn(std::string_view permission) = 0;
    /// `finished` runs unless the dialog is cancelled or fails.
    virtual void openShareDialog(const Share& share, Action finished) = 0;
};

struct AnalyticsEvent {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view trackingId) = 0;
    virtual void viewScreen(std::string_view name) = 0;
    virtual void send(const AnalyticsEvent& event) = 0;
};

class PushService {
public:
    virtual ~PushService() = default;

    virtual bool areNotificationsAvailable() const = 0;
    virtual void start(std::string_view applicationId, std::string_view sender, bool option) = 0;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;

    /// From then on it never prompts by itself.
    virtual void setUp(std::string_view title, std::string_view message) = 0;
    virtual void openRatingPage() = 0;
};

/// The services of other companies. Each is null on a device that lacks it.
struct OutsideServices {
    std::unique_ptr<GamesService> games;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<SocialClient> social;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PushService> push;
    std::unique_ptr<RatingPrompt> rating;
};

} // namespace pellorin
