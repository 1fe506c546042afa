/*
 * Arms two kinds of lock worked by turning dials: one where a row of dials must show an answer
 * together, and one where a single dial must pass given faces in order. Both return a handle that
 * keeps the taps alive, or an empty one if the lock still waits for its clue. On success they call
 * `solved` with the lock's own delay, or the level's if it has none.
 */
#include "levels/framework/puzzles/dials.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

std::string dialName(const Dials& dials, const Scene& scene, std::size_t index) {
    return fmt::format("{}{}", dials.prefix.empty() ? scene.settings().dialPrefix : dials.prefix,
                       index + 1);
}

bool showsAnswer(const Dials& dials, const Scene& scene, const Clip& lock) {
    for (std::size_t i = 0; i < dials.answer.size(); ++i)
        if (lock.child(dialName(dials, scene, i)).currentFrame() != dials.answer[i])
            return false;
    return true;
}

std::string markName(const DialOrder& order, std::size_t step) {
    return fmt::format("{}{}", order.marks, step);
}

} // namespace

void turnDial(Clip& dial, bool wraps) {
    // In a dial of 10 faces that wraps, 9 leads to 10 and 10 to 1.
    const bool atEnd = dial.currentFrame() == dial.frameCount();
    dial.gotoAndStop(atEnd && wraps ? 1 : dial.currentFrame() + 1);
}

Handle armKind(const Dials& dials, Scene& scene, Clip& lock, const Solved& solved) {
    // Done before the check for the clue, so a waiting lock shows its starting faces too.
    for (std::size_t i = 0; i < dials.answer.size(); ++i)
        lock.child(dialName(dials, scene, i)).gotoAndStop(dials.startFace);
    if (!scene.state().holds(dials.armedBy)) {
        answerWhileWaiting(scene, lock);
        return {};
    }

    const bool wraps = dials.wraps.value_or(scene.settings().dialsWrap);
    std::vector<Handle> taps;
    for (std::size_t i = 0; i < dials.answer.size(); ++i) {
        Clip& dial = lock.child(dialName(dials, scene, i));
        Clip& turner =
            dials.buttons.empty() ? dial : lock.child(fmt::format("{}{}", dials.buttons, i + 1));
        taps.push_back(whileTappable(turner, [&dials, &scene, &lock, &dial, wraps, solved] {
            turnDial(dial, wraps);
            // Looked at only after a turn. If `needs` comes to hold while the answer already
            // shows, nothing happens until a turn brings the answer up again.
            if (showsAnswer(dials, scene, lock) && scene.state().holds(dials.needs))
                solved(dials.delay.value_or(scene.settings().solveDelay));
        }));
    }
    return together(std::move(taps));
}

Handle armKind(const DialOrder& order, Scene& scene, Clip& lock, const Solved& solved) {
    if (!scene.state().holds(order.armedBy)) {
        answerWhileWaiting(scene, lock);
        return {};
    }
    Clip& dial = lock.child(order.dial);
    // `reached` counts the faces found so far and starts at 0 each time the lock is armed.
    return whileTappable(
        dial, [&order, &scene, &lock, &dial, solved, reached = std::make_shared<std::size_t>(0)] {
            turnDial(dial, true);
            // A wrong face costs nothing, since the dial has to pass others on its way. With faces
            // 3 and 1 on a dial of four, starting at 1, the turns show 2, 3 (first mark), 4 and 1
            // (second mark, solved). The first test also keeps further turns from reading past the
            // end or solving again.
            if (*reached == order.faces.size() || dial.currentFrame() != order.faces[*reached])
                return;
            lock.child(markName(order, ++*reached)).gotoAndStop(2);
            if (*reached == order.faces.size())
                solved(order.delay.value_or(scene.settings().solveDelay));
        });
}

void showAnswer(const Dials& dials, const Scene& scene, Clip& lock) {
    // Dials that aren't found are skipped, so this also works on a lock that shows only some of
    // them.
    for (std::size_t i = 0; i < dials.answer.size(); ++i)
        if (Clip* dial = lock.find(dialName(dials, scene, i)))
            dial->gotoAndStop(dials.answer[i]);
}

void showAnswer(const DialOrder& order, Clip& lock) {
    if (Clip* dial = lock.find(order.dial); dial != nullptr && !order.faces.empty())
        dial->gotoAndStop(order.faces.back());
    // Marks are numbered from 1, as when playing, where `reached` is raised before the name is
    // made.
    for (std::size_t step = 1; step <= order.faces.size(); ++step)
        if (Clip* mark = lock.find(markName(order, step)))
            mark->gotoAndStop(2);
}

} // namespace pellorin
