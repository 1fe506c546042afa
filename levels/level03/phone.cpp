/*
 * Builds a number in the display from key taps and checks it when ok is tapped. The display's text
 * is the only state, shared by the handlers.
 */
#include "levels/level03/phone.h"

#include "levels/framework/puzzles/triggers.h"

#include <fmt/format.h>

namespace pellorin::level03 {
namespace {

constexpr std::string_view singersNumber = "2417402";
/// What the keys `Le1` to `Le10` type.
constexpr std::string_view digits = "1234567890";

} // namespace

Handle armPhone(Scene& scene, Clip& phone, Solved solved) {
    Clip& display = phone.child("txt1");
    std::vector<Handle> keys;
    // The index picks both key and digit: Le1 types 1, and Le10 types 0.
    for (std::size_t i = 0; i < digits.size(); ++i)
        keys.push_back(whileTappable(phone.child(fmt::format("Le{}", i + 1)), [&display, i] {
            display.setText(display.text() + digits[i]);
        }));
    keys.push_back(whileTappable(phone.child("reset"), [&display] { display.setText(""); }));
    // A wrong number stays in the display, and further digits are added to it until reset.
    // Clue10_Saw is set by the view of the PhoneNote.
    keys.push_back(whileTappable(phone.child("ok"), [&scene, &display, solved = std::move(solved)] {
        if (display.text() == singersNumber && scene.state().isSet("Clue10_Saw"))
            solved(Duration::zero());
    }));
    return together(std::move(keys));
}

} // namespace pellorin::level03
