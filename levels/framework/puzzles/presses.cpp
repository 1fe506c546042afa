/*
 * Arms a row of numbered buttons that must be pressed in the order of an answer. The tap handlers
 * share one Entry, which counts the right presses so far and shows them on the panel. When the
 * count reaches the answer's length, `solved` is called with the delay.
 */
#include "levels/framework/puzzles/presses.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

/// Shows how far the entry has got.
class Entry {
public:
    // Ends with show(), so a newly armed panel starts from an empty entry.
    Entry(const Presses& presses, Clip& panel) : presses_(presses) {
        for (int number = 1; number <= presses.buttonCount; ++number)
            buttons_.push_back(&panel.child(fmt::format("{}{}", presses.prefix, number)));
        if (presses.shows == Presses::Shows::Progress)
            progress_ = &panel.child(presses.progress);
        show();
    }

    Clip& button(int number) const { return *buttons_.at(number - 1); }
    bool isWhole() const { return right_ == presses_.answer.size(); }

    // A wrong press clears the entry and does not count as the start of a new one: for 1, 2, 3,
    // pressing 1, 2, 1 leaves nothing entered. Must not be called on a whole entry, where at()
    // would throw.
    void press(int number) {
        if (number != presses_.answer.at(right_)) {
            right_ = 0;
            show();
            return;
        }
        ++right_;
        if (presses_.shows == Presses::Shows::LitButtons)
            button(number).gotoAndStop(button(number).currentFrame() + 1);
        show();
    }

private:
    void show() {
        // Frame 1 stands for no right press, so three right presses show frame 4.
        if (progress_ != nullptr)
            progress_->gotoAndStop(static_cast<int>(right_) + 1);
        if (right_ == 0 && presses_.shows == Presses::Shows::LitButtons)
            for (Clip* button : buttons_)
                button->gotoAndStop(1);
    }

    const Presses& presses_;
    std::vector<Clip*> buttons_;
    Clip* progress_ = nullptr;
    std::size_t right_ = 0;
};

} // namespace

Handle armKind(const Presses& presses, Scene& scene, Clip& panel, const Solved& solved) {
    // `armedBy` is looked at once, on arming, while `needs` is looked at on each tap. A tap that
    // fails `needs` neither adds to the entry nor clears it.
    if (!scene.state().holds(presses.armedBy)) {
        answerWhileWaiting(scene, panel);
        return {};
    }

    const auto entry = std::make_shared<Entry>(presses, panel);
    std::vector<Handle> taps;
    for (int number = 1; number <= presses.buttonCount; ++number)
        taps.push_back(
            whileTappable(entry->button(number), [&presses, &scene, entry, number, solved] {
                if (!scene.state().holds(presses.needs))
                    return;
                entry->press(number);
                if (entry->isWhole())
                    solved(presses.delay.value_or(scene.settings().solveDelay));
            }));
    return together(std::move(taps));
}

} // namespace pellorin
