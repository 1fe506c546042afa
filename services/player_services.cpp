/*
 * Builds the player services and starts them. The members are constructed in the order the class
 * declares them, and that order matters: the log is handed to links and sharing, the coins to
 * gift, video and sharing, and the server to the promotion.
 */
#include "services/player_services.h"

#include "deployment.h"

namespace pellorin {

// `outside` is kept by reference and must outlive this object.
PlayerServices::PlayerServices(const Platform& platform, MainSave& save,
                               const OutsideServices& outside, std::string makerServer)
    : log(outside.analytics.get()),
      links(platform, save, outside.rating.get(), log),
      coins(save),
      gift(platform, save, coins),
      video(outside.advertising.get(), coins),
      sharing(outside.social.get(), save, coins, log),
      server(platform, std::move(makerServer)),
      outside_(outside),
      promotion_(platform, save, server) {}

void PlayerServices::start(Clip& promotionHolder, const Action& pause, const Action& resume) {
    gift.start();
    if (outside_.push && outside_.push->areNotificationsAvailable())
        outside_.push->start(deployment::pushAppId, deployment::pushSender, true);
    promotion_.start(promotionHolder);
    video.start(pause, resume);
    if (outside_.rating)
        outside_.rating->setUp("Rate This App", "If you like this app, Please rate it 5 stars!");
    sharing.start();
    log.start();
}

} // namespace pellorin
