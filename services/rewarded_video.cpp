/*
 * Loads and shows videos through the advertising service and credits coins when it reports a
 * reward. Its signals also pause and resume the game.
 */
#include "services/rewarded_video.h"

#include "deployment.h"

namespace pellorin {

void RewardedVideo::start(const Action& pause, const Action& resume) {
    if (advertising_ == nullptr)
        return;
    advertising_->start(deployment::adApplicationUnit);
    listening_.push_back(advertising_->presented.connect(pause));
    listening_.push_back(advertising_->dismissed.connect(resume));
    listening_.push_back(advertising_->rewarded.connect([this, resume] {
        coins_.credit(WATCH_VIDEO_COINS);
        resume();
    }));
    preload();
}

// May be called repeatedly: a video that is ready is not loaded again.
void RewardedVideo::preload() {
    if (advertising_ != nullptr && !advertising_->isVideoReady())
        advertising_->loadVideo(deployment::adVideoUnit, false);
}

void RewardedVideo::watch() {
    if (advertising_ == nullptr)
        return;
    // With nothing ready, the load is asked to show the video itself.
    if (advertising_->isVideoReady())
        advertising_->showVideo();
    else
        advertising_->loadVideo(deployment::adVideoUnit, true);
}

} // namespace pellorin
