#include "levels/framework/puzzles/presses.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

namespace pellorin {

Handle armKind(const Presses& presses, Scene& scene, Clip& panel, const Solved& solved) {
    if (!scene.state().holds(presses.armedBy))
        return {};

    std::vector<Clip*> buttons;
    for (int number = 1; number <= presses.buttonCount; ++number)
        buttons.push_back(&panel.child(fmt::format("{}{}", presses.prefix, number)));

    const auto press = [&presses, &scene, buttons, solved,
                        entered = std::make_shared<std::size_t>(0)](int number) {
        if (number != presses.answer[*entered]) {
            *entered = 0;
            for (Clip* button : buttons)
                button->gotoAndStop(1);
            return;
        }
        Clip& button = *buttons[number - 1];
        button.gotoAndStop(button.currentFrame() + 1);
        if (++*entered == presses.answer.size())
            solved(scene.settings().solveDelay);
    };

    std::vector<Handle> taps;
    for (int number = 1; number <= presses.buttonCount; ++number)
        taps.push_back(whileTappable(*buttons[number - 1], [press, number] { press(number); }));
    return together(std::move(taps));
}

} // namespace pellorin
