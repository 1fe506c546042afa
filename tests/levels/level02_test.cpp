// The gadget loft's own rules, played from saved games.

#include "levels/level02/items.h"
#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

using namespace level02;

class Loft : public LevelFixture {
protected:
    Loft() { level = "2"; }
};

TEST_F(Loft, TheEmptySocketsShakeAtATapAndStillTakeTheTokens) {
    resume(savedGame("zoom5", "", {GreenSymbol1}));
    const Rect rest = boundsOf("sockets");
    play("tap sockets; wait 30");
    EXPECT_NE(boundsOf("sockets"), rest);
    play("settle");
    EXPECT_EQ(boundsOf("sockets"), rest);
    EXPECT_THAT(driver.game().audio.played, ElementsAre("rattle_2"));

    play("drag item:2 sanim; settle");
    EXPECT_THAT(held(), IsEmpty());

    // With the tokens in, the planter shows its buttons, and a visit sets it up as before.
    resume(savedGame("zoom5", "greensymbol_hit1 greensymbol_hit2 greensymbol_hit3 puzzlesolved1"));
    play("expect hidden sockets; tap n1; expect frame s1 2");
}

TEST_F(Loft, ThePickedTileLightsTheMarksToItsNeighboursAndThenOnlyTheOneItSwapsBy) {
    resume(savedGame("zoom4", "scissor_hit"));
    play("tap i3; expect frame j2_3 2; expect frame j3_4 2; expect frame j3_9 2;"
         "expect frame j4_5 1; expect frame j1_7 1");
    play("tap i9; expect frame j3_9 2; expect frame j2_3 1; expect frame j3_4 1");
    play("settle; expect frame j3_9 1");
    // A tile that is no neighbour puts the pick down.
    play("tap i1; tap i6; expect frame j1_2 1; expect frame j1_7 1; expect frame j5_6 1");
}

} // namespace
} // namespace pellorin
