#include "platform/backends/headless/headless_platform.h"

namespace pellorin {

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : application(scheduler, options.wallClock),
      random(options.seed),
      files(scheduler, options.home),
      modules(options.modules, options.verifyingKey) {}

void HeadlessPlatform::wait(Duration time) {
    const Duration end = scheduler.now() + time;
    // A real server needs real time, if far less than the virtual clock gives it.
    while (scheduler.now() < end) {
        network.waitForActivity(2ms);
        stage.advanceTo(
            std::min<Duration>(end, scheduler.now() + (network.isBusy() ? 10ms : 250ms)));
    }
    stage.advanceTo(end);
}

bool HeadlessPlatform::isSettled() const {
    const std::optional<Duration> next = scheduler.nextOneShotDue();
    return !stage.isMoving() && !network.isBusy() && (!next || *next > scheduler.now() + 2s);
}

} // namespace pellorin
