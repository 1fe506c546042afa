/*
 * Provides desktop versions of the outside services, built on the stage, the clipboard, the
 * browser and local files. The factory at the end creates one object per service, and the game
 * then uses them through the common interfaces. Leaderboard and share dialog are clips added to
 * the stage's root, whose buttons act on them through captured references. Services without a
 * desktop counterpart answer with fixed values or do nothing.
 */
#include "services/desktop/stand_ins.h"

#include "services/addresses.h"
#include "services/desktop/analytics_file.h"
#include "services/desktop/video_card.h"
#include "stand_in_art.h"

namespace pellorin {
namespace {

/// Signs in a local player, whose leaderboard is this device's best score.
class LocalGames final : public GamesService {
public:
    explicit LocalGames(Stage& stage) : stage_(stage) {}

    void signIn() override {
        // The flag is set before the signal, so a listener that asks isSignedIn() already gets
        // true.
        signingIn_ = stage_.scheduler().after(0s, [this] {
            isSignedIn_ = true;
            signedIn.emit();
        });
    }
    bool isSignedIn() const override { return isSignedIn_; }
    // Keeps the highest score whatever the leaderboard: 40 followed by 25 stays 40. It lives in
    // memory only and starts from 0 with each new object.
    void submitScore(std::string_view, int score) override { best_ = std::max(best_, score); }
    void loadLeaderboards() override {}
    void loadScores(std::string_view) override {}

    void showLeaderboard(std::string_view) override {
        Clip& view = stage_.root().add(standInArt()["leaderboard"], "leaderboard");
        // Filled in once on opening; a score submitted later shows the next time the view is
        // opened.
        view.child("best").setText(std::to_string(best_));
        view.child("btnClose").onClick([&view] { view.remove(); });
    }

private:
    Stage& stage_;
    Handle signingIn_;
    bool isSignedIn_ = false;
    int best_ = 0;
};

/// Shares by copying the link.
class ClipboardSharing final : public SocialClient {
public:
    explicit ClipboardSharing(const Platform& platform)
        : stage_(platform.stage), application_(platform.application) {}

    void start(std::string_view) override {}
    // Always logged in, so logIn() has nothing to do.
    bool isLoggedIn() const override { return true; }
    void logIn(std::string_view) override {}

    void openShareDialog(const Share& share, Action finished) override {
        Clip& dialog = stage_.root().add(standInArt()["share_dialog"], "shareDialog");
        dialog.child("link").setText(share.link);
        // Closing counts as cancelling, so `finished` is not called here.
        dialog.child("btnClose").onClick([&dialog] { dialog.remove(); });
        // The link and `finished` are copied into the handler, since the click comes after this
        // call has returned and `share` may be gone by then.
        dialog.child("copy").onClick([this, &dialog, link = share.link, finished] {
            application_.copyToClipboard(link);
            dialog.remove();
            finished();
        });
    }

private:
    Stage& stage_;
    Application& application_;
};

class NoNotifications final : public PushService {
public:
    bool areNotificationsAvailable() const override { return false; }
    void start(std::string_view, std::string_view, bool) override {}
};

class StoreRating final : public RatingPrompt {
public:
    explicit StoreRating(Application& application) : application_(application) {}

    void setUp(std::string_view, std::string_view) override {}
    void openRatingPage() override { application_.openUrl(ownStorePage()); }

private:
    Application& application_;
};

} // namespace

// Fills each member, so none is null on a desktop. The objects keep references to parts of the
// platform, which must therefore outlive them.
OutsideServices desktopStandIns(const Platform& platform) {
    return {.games = std::make_unique<LocalGames>(platform.stage),
            .advertising = std::make_unique<VideoCard>(platform.stage),
            .social = std::make_unique<ClipboardSharing>(platform),
            .analytics = std::make_unique<AnalyticsFile>(platform.files),
            .push = std::make_unique<NoNotifications>(),
            .rating = std::make_unique<StoreRating>(platform.application)};
}

} // namespace pellorin
