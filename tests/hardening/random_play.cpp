/*
 * Sends the driver one input, chosen by a single draw: of 100 calls about 60 tap, 25 drag, 1 goes
 * to the background and 14 wait. All chance comes from the caller's generator, so the same seed
 * and the same game state give the same input.
 */
#include "tests/hardening/random_play.h"

#include "tools/driver/lookout.h"

namespace pellorin {

void playAtRandom(Driver& driver, Random& random, const std::vector<std::string_view>& shunned) {
    const Stage& stage = driver.game().stage;
    const auto between = [&random](double low, double high) {
        return static_cast<float>(low + random.next() * (high - low));
    };
    const auto anywhere = [&] { return Point{between(0, 800), between(70, 480)}; };

    const double choice = random.next();
    if (choice < 0.6) {
        std::vector<const Clip*> targets = lookout::targets(stage);
        std::erase_if(targets, [&](const Clip* clip) {
            return std::ranges::count(shunned, clip->name()) > 0;
        });
        // Cutting off the fraction gives an index: with 5 targets a draw of 0.99 makes 4.95, so 4.
        // The draw must stay below 1.
        const auto pick =
            static_cast<std::size_t>(random.next() * static_cast<double>(targets.size()));
        driver.tap(targets.empty() ? anywhere() : *lookout::reach(stage, *targets[pick]));
    } else if (choice < 0.85) {
        driver.drag(Point{750, between(80, 400)}, anywhere());
    } else if (choice < 0.86) {
        driver.background();
    } else {
        driver.wait(static_cast<int>(between(0, 900)) * 1ms);
    }
}

} // namespace pellorin
