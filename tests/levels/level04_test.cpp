// The Toffee House's own rules: what the strip shows of an item once its view has opened it.

#include "levels/level04/items.h"
#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

using namespace level04;

class ToffeeHouse : public LevelFixture {
protected:
    ToffeeHouse() { level = "4"; }
};

TEST_F(ToffeeHouse, TheOrangeShowsCutInTheStripOnceTheKnifeHasOpenedIt) {
    resume(savedGame("main3", "orange_taken1 knife_taken1", {Orange, Knife}));
    play("move item:27; expect hidden orange-cut; tap item:27; expect scene iner2;"
         "drag item:26 OAnim.f; settle; tap closeBtn; expect scene main3; move item:27;"
         "expect visible orange-cut");

    // And so it stays, in a game continued later.
    resume(savedGame("main3", "orange_taken1 knife_taken1 i26_Hit Clue_saw7", {Orange}));
    play("move item:27; expect visible orange-cut");
}

TEST_F(ToffeeHouse, APressedChocolateShowsItsAlmondsInTheStripAndTheOthersStayWhole) {
    resume(savedGame("main3", "cho_taken1 cho_taken2", {ChocolateA, ChocolateB}));
    play("move item:23; expect hidden chocolate-b-pressed; tap item:23; expect scene iner5;"
         "tap mit2.mc; settle; tap closeBtn; expect scene main3; move item:23;"
         "expect visible chocolate-b-pressed; move item:22; expect hidden chocolate-a-pressed");
}

} // namespace
} // namespace pellorin
