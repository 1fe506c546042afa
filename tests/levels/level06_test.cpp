// Thornwick: the places where a game left at the wrong moment could lose its way, and the plinth's
// drop of one diamond.

#include "levels/level06/items.h"
#include "tests/levels/level_fixture.h"

namespace pellorin {
namespace {

using level06::Lever;
using level06::OrangeDiamond;
using level06::WhiteDiamond;

class Thornwick : public LevelFixture {
protected:
    Thornwick() { level = "6"; }

    bool isStored(std::string_view flag) {
        play("background; tap continu");
        return stored().get(flag).isTrue();
    }
};

struct Stranding {
    const char* what;
    const char* scene;
    const char* flags;
    std::vector<int> items;
    const char* moves; ///< Ends where the way on shows, or in taking what was left behind.
};

// clang-format off
const Stranding strandings[] = {
    {"the winch, left between its levers, has run when seen again",
     "main2", "axe_hit lever_hit", {}, "tap zoom39; settle; expect frame lanim.l1 79"},
    {"the well, loaded and left, shows the bucket up again",
     "main2", "axe_hit weight_hit", {}, "tap zoom3; expect scene zoom4; tap bucket.mc"},
    {"the orchard door, opened once, leads there every time",
     "main2", "axe_hit puzzlesolved19", {}, "tap main4; tap downbtn; tap main4; expect scene main4"},
    {"the bow stand can be found from the orchard",
     "main4", "puzzlesolved19", {11}, "tap zoom31; drag item:11 banim; expect frame banim 11"},
    {"the bag, shot down and left, can be fetched",
     "main4", "puzzlesolved19 bow_hit arrow_hit puzzlesolved4", {}, "tap zoom33; tap mc"},
    {"the cushion, stored as the crown went on, goes on with the waking",
     "zoom44", "crown_hit puzzlesolved6", {}, "expect scene cong"},
    {"a waking stage, stored when it had played, goes on to the next",
     "zoom47", "crown_hit puzzlesolved6 puzzlesolved7 puzzlesolved8", {}, "expect scene cong"},
};
// clang-format on

TEST_F(Thornwick, AGameLeftAtTheWrongMomentStillFindsItsWay) {
    for (const Stranding& s : strandings) {
        SCOPED_TRACE(s.what);
        resume(savedGame(s.scene, s.flags, s.items));
        play(std::string("settle; ") + s.moves);
    }
}

TEST_F(Thornwick, TheWinchSetsItsRunAtTheLastLever) {
    resume(savedGame("zoom39", "axe_hit", {Lever}));
    play("drag item:14 lanim.l1; tap lanim.l1.l1; tap lanim.l1.l2; tap lanim.l1.l3");
    EXPECT_FALSE(isStored("puzzlesolved5"));
    play("tap lanim.l1.l4; settle; expect frame lanim.l1 79");
    EXPECT_TRUE(isStored("puzzlesolved5"));
}

// The cup stands on the altar until it is taken; emptied of its purse, it does not come back there.
TEST_F(Thornwick, TheCupTakenFromTheAltarIsGoneFromIt) {
    resume(savedGame("main3", "axe_hit", {}));
    play("settle; expect visible cup");
    resume(savedGame("main3", "tropy purse", {}));
    play("settle; expect hidden cup");
}

// The bag gives the orange diamond and then the white one, which come to lie side by side.
TEST_F(Thornwick, OneDropSetsOneDiamondEvenWithItsNeighbourInTheNextSlot) {
    resume(savedGame("zoom43", "axe_hit", {OrangeDiamond, WhiteDiamond}));
    play("drag item:18 danim.d1.hit; settle; expect frame danim.d1.w1 1");
    EXPECT_THAT(held(), ElementsAre(WhiteDiamond));
    EXPECT_TRUE(isStored("diamond_hit3"));
    EXPECT_FALSE(isStored("diamond_hit5"));
}

} // namespace
} // namespace pellorin
