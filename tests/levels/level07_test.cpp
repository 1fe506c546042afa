// The Tiffin Corner: the spice tin and the cocoa fridge, which share the chocolate pot.

#include "levels/level07/items.h"
#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

using namespace level07;

class TiffinCorner : public LevelFixture {
protected:
    TiffinCorner() { level = "7"; }

    bool isStored(std::string_view flag) {
        play("background; tap continu");
        return stored().get(flag).isTrue();
    }
};

// The spice tin reads 6 5 1 3 from its first faces.
constexpr const char* openSpiceTin = "tap N1 x5; tap N2 x4; tap N4 x2; settle";

TEST_F(TiffinCorner, ASpiceTinOpenedAfterTheFridgeHoldsNoPot) {
    resume(savedGame("zoom6", "spoon_Seen num4_Corrected"));
    play(openSpiceTin);
    play("expect hidden lock.oc");
    EXPECT_TRUE(isStored("num3_Corrected"));
    EXPECT_THAT(held(), ElementsAre());
}

TEST_F(TiffinCorner, ThePotCarriedFromTheSpiceTinGoesToTheFridge) {
    resume(savedGame("zoom6", "spoon_Seen pot_Move"));
    play(openSpiceTin);
    play("tap oc; settle");
    EXPECT_THAT(held(), ElementsAre(ChocolatePot));
    // The fridge reads 2 1 4 2.
    play("tap downbtn; tap downbtn; tap zoom7; tap N1; tap N3 x3; tap N4; settle; tap oc; settle");
    EXPECT_THAT(held(), ElementsAre(Mobile));
}

} // namespace
} // namespace pellorin
