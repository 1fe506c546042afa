/*
 * Imitates a video advertisement with a card on the stage: loading makes it ready, showing it
 * starts a countdown, and the reward is signalled when that reaches zero.
 */
#include "services/desktop/video_card.h"

#include "stand_in_art.h"

namespace pellorin {

void VideoCard::loadVideo(std::string_view, bool showWhenLoaded) {
    loading_ = stage_.scheduler().after(0s, [this, showWhenLoaded] {
        ready_ = true;
        if (showWhenLoaded)
            showVideo();
    });
}

void VideoCard::showVideo() {
    constexpr int seconds = 5;
    // Used up by showing; the next video needs a new load.
    ready_ = false;
    presented.emit();

    Clip& card = stage_.root().add(standInArt()["video_card"], "videoCard");
    Clip& poster = card.child("poster");
    // Frames count from 1, so with 3 posters a shown_ of 4 gives frame 2.
    poster.gotoAndStop(shown_++ % poster.frameCount() + 1);
    card.child("btnClose").onClick([this, &card] {
        card.remove();
        dismissed.emit();
    });
    countDown(card, seconds);
}

void VideoCard::countDown(Clip& card, int secondsLeft) {
    // The card stays up after the reward until it is closed.
    if (secondsLeft == 0) {
        card.gotoAndStop("watched");
        rewarded.emit();
        return;
    }
    card.child("seconds").setText(std::to_string(secondsLeft));
    card.after(1s, [this, &card, secondsLeft] { countDown(card, secondsLeft - 1); });
}

} // namespace pellorin
