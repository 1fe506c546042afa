#pragma once

#include "services/player_services.h"

namespace pellorin {

/// Works an `earncoin_mc`, which starts hidden: the balance, the gift, the share and the video.
class EarnCoinsPage final : public Clip {
public:
    EarnCoinsPage(const Platform& platform, std::unique_ptr<Clip> page, const MainSave& save,
                  PlayerServices& services);

    void open();

private:
    void close();
    void wireBanner();
    void showOffers();
    void showGift();
    void pressGiftBox();

    Application& application_;
    Random& random_;
    const MainSave& save_;
    PlayerServices& services_;
    Clip& page_;
    Clip& giftBox_;
};

} // namespace pellorin
