// Honeysuckle Cottage. README.md has the puzzle chart, and tells how each clue reads.

#include "level_art.h"
#include "levels/framework/design/level_design.h"
#include "levels/framework/play/scene.h"
#include "levels/level01/information.h"
#include "levels/level01/items.h"

namespace pellorin::level01 {
namespace {

// clang-format off

const LevelSettings settings{
    .classSuffix = "9", .slotCount = 66, .scoreConstant = 1'000'000, .firstRoomMarksSaved = false,
    .solveDelay = 500ms, .clockField = "timeText", .offerClip = "oc"};

// One flag for each call of pot() in the scene table. It decides when the jug is used up, so the
// jug lasts until the third pot has had its water.
constexpr Condition allWatered = "i16_Hit1 i16_Hit2 i16_Hit3";

// The short entries give an item and the flag that marks it as taken. The four with a `view` open
// one of the scenes `iner1` to `iner4`, and stay until their `usedUpWhen` holds. The gloves go
// with `key_taken3`, the flag of the key found in them, so they cannot vanish before that key is
// taken.
const std::vector<ItemDesign> items{
    {Compass, "compus_taken1"}, {DrawerHandle, "handle_taken1"}, {Magnifier, "magnifier_taken1"},
    {Pan, "pan_taken1"}, {IceCube, "ice_taken1"},
    {TinKey, "key_taken1"}, {DollKey, "key_taken2"}, {GloveKey, "key_taken3"},
    {IceCoin, "coin_taken1"}, {MusicCoin, "coin_taken2"}, {SeedCoin, "coin_taken3"},
    {RadioRemote, "remote_taken1"}, {TvRemote, "remote_taken3"},
    {ChestDoll, "doll_taken1"}, {HorseDoll, "doll_taken2"},

    {.item = Jug, .taken = "mug_taken1", .usedUpWhen = allWatered},
    {.item = Gloves, .taken = "gloves_taken1", .view = "iner1", .usedUpWhen = "key_taken3"},
    {.item = Note, .taken = "clue_taken1", .view = "iner2", .usedUpWhen = "Clue_saw1"},
    {.item = Book, .taken = "book_taken1", .view = "iner3", .usedUpWhen = "num1_Corrected"},
    {.item = TilePattern, .taken = "paper_taken3", .view = "iner4", .usedUpWhen = "num4_Corrected"},
};

// Things that serve alike
const std::vector<Item> coins{IceCoin, MusicCoin, SeedCoin};
// Both places of the dolls' house take this whole list, so either doll fits either place.
const std::vector<Item> dolls{ChestDoll, HorseDoll};
// Likewise for the three places of the key board. The keys come from the cake tin, the dolls'
// house and the gloves.
const std::vector<Item> keys{TinKey, DollKey, GloveKey};

/// Each item must be dropped on a place of its own, and play goes on while it settles.
Sockets board(std::vector<Sockets::Place> places) {
    return {.places = std::move(places), .aimed = true, .locksInput = false};
}

// The first key: from the compass to the gloves

const Puzzle seaChest{"CAnim", {{.by = Drop{{Compass}, "f"}, .sets = "i1_Hit", .offers = {DrawerHandle}}}};
// The handle comes from the sea chest. `i2_Hit` is set as soon as it is dropped, so a player who
// leaves while the drawer opens finds it open, with the gloves on offer.
const Puzzle drawer{"HAnim", {{.by = Drop{{DrawerHandle}, "f"}, .sets = "i2_Hit", .offers = {Gloves}}}};
// Stands in `iner1`, the gloves' own view, so it can be worked only once the player has them.
// Taking the key it offers uses the gloves up.
const Puzzle gloves{"gloves", {{.by = Tap{"mc"}, .sets = "puzzle_solvd2", .offers = {GloveKey}}}};

// The second key: from the note to the cake tin

const Puzzle book{"BAnim", {
    {.by = Tap{"mc1", "Clue_saw10"}, .sets = "puzzle_solvd3", .rest = 3, .locksInput = false},
    {.by = Tap{"mc2"}, .sets = "puzzle_solvd4", .rest = 10},
    {.by = Tap{"mc3"}, .sets = "puzzle_solvd5", .rest = 17},
    {.by = Tap{"mc4"}, .sets = "puzzle_solvd6", .rest = 26},
    {.by = Drop{{Magnifier}, "f", "Clue_saw10"}, .sets = "i4_Hit", .reveals = "Clue_saw1"}}};

// The fruits are those on the four cakes in the book.
const Puzzle cakeTin{"cakeTin", {{
    .by = Dials{.answer = {4, 1, 4, 4}, .needs = "Clue_saw1"},
    .sets = "num1_Corrected", .offers = {TinKey}}}};

// The three coins

const Puzzle freezer{"freezer", {{.by = Tap{"mc"}, .sets = "puzzle_solvd1", .offers = {IceCube}}}};

// Two steps on one clip: the pan brings it to rest on frame 3, and the ice then plays from frame
// 4. Until the pan is down, wantsLater() returns this clip for the ice cube.
const Puzzle hob{"SAnim", {
    {.by = Drop{{Pan}, "f"}, .sets = "i10_Hit", .rest = 3, .locksInput = false},
    {.by = Drop{{IceCube}, "f"}, .sets = "i11_Hit", .offers = {IceCoin}}}};

// The clip has the same name as the hob's, but each is looked up in its own scene. `i15_Hit` is
// set at the drop and already brings up the music box's hint; `Clue_saw2`, which the music box's
// dials need, comes only when the animation is over.
const Puzzle radio{"SAnim", {{.by = Drop{{RadioRemote}, "f"}, .sets = "i15_Hit", .reveals = "Clue_saw2"}}};

// The digits are those of the radio's station.
const Puzzle musicBox{"musicBox", {{
    .by = Dials{.answer = {10, 9, 4, 9}, .needs = "Clue_saw2"},
    .sets = "num2_Corrected", .offers = {MusicCoin}}}};

// One pot, to be watered with the jug. `watered` is set at the drop and `inFlower` once the plant
// has grown, and the seed box needs the second flag of all three pots. The numbers do not run in
// parallel: W2 goes with `Clue_saw5` and W3 with `Clue_saw4`.
Puzzle pot(std::string_view clip, Flag watered, Flag inFlower) {
    // The jug is lent, not spent, because the same one must serve three pots.
    return {clip, {{.by = Drop{.items = {Jug}, .on = "f", .lent = true},
                    .sets = watered, .reveals = inFlower}}};
}

// Each dial takes the flower that grew in the pot with its sign.
const Puzzle seedBox{"seedBox", {{
    .by = Dials{.answer = {2, 3, 1}, .needs = "Clue_saw3 Clue_saw4 Clue_saw5"},
    .sets = "num3_Corrected", .offers = {SeedCoin}}}};

// The third key: from the coins to the dolls

const Puzzle teaCaddy{"pinkAnim", {{
    .by = board({{"i1", "minkhit1", coins}, {"i2", "minkhit2", coins}, {"i3", "minkhit3", coins}}),
    .sets = "minksolved1", .offers = {TilePattern}}}};

// The tiles are those on the card. The drawing does not lay them out in this order.
const Puzzle tileCupboard{"tileCupboard", {{
    .by = Dials{.answer = {4, 4, 4, 4, 4, 4, 2, 2, 2, 1, 1, 1}, .needs = "Clue_saw8"},
    .sets = "num4_Corrected", .offers = {TvRemote}}}};

// As with the radio, there are two flags: `i18_Hit` at the drop starts the toy chest's hint, and
// `Clue_saw9` at the end of the animation is what its dials need.
const Puzzle television{"TAnim", {{.by = Drop{{TvRemote}, "f"}, .sets = "i18_Hit", .reveals = "Clue_saw9"}}};

// The letters are those on the television teddy's blocks.
const Puzzle toyChest{"toyChest", {{
    .by = Dials{.answer = {2, 1, 13}, .needs = "Clue_saw9"},
    .sets = "num6_Corrected", .offers = {ChestDoll}}}};

// The tea caddy, this house and the key board use the same clip names in three scenes, so only
// their flags tell them apart. With a `minkhit` flag here, a coin put in the caddy would show as a
// doll in the house. Each place keeps its own flag, so one doll stays put if the player leaves
// before bringing the other.
const Puzzle dollsHouse{"pinkAnim", {{
    .by = board({{"i1", "dinkhit1", dolls}, {"i2", "dinkhit2", dolls}}),
    .sets = "dinksolved1", .offers = {DollKey}}}};

// The way out

const Puzzle keyBoard{"pinkAnim", {{
    .by = board({{"i1", "kinkhit1", keys}, {"i2", "kinkhit2", keys}, {"i3", "kinkhit3", keys}}),
    .sets = "kinksolved1", .leadsTo = {"zoom23"}}}};

// The door swings open, and stands open a while before the end.
const Puzzle frontDoor{"door", {{
    .by = Arrival{}, .then = [](Scene& scene) { scene.play().finish(1500ms); }}}};

using enum Hint::Refresh;

// Each scene names the one that its way back leads to; the `iner` views name none. Two of those
// views matter for the order of play: `iner2`, the note, sets `Clue_saw10`, which the book's first
// and last steps need, and `iner4`, the tile pattern, sets `Clue_saw8` for the tile cupboard. In
// hint conditions a space joins flags that must all hold, `|` separates alternatives and `!`
// negates. So hint 12 lasts while a pot is still dry, and hint 9 starts when none is.
const std::vector<SceneDesign> scenes{
    {.label = "main1"},
    {.label = "zoom1",  .back = "main1", .hints = {{1, "!i1_Hit", AtRest}}, .pickUps = {Compass}, .puzzles = {seaChest}},
    {.label = "zoom3",  .back = "main1", .pickUps = {Note}},
    {.label = "zoom11", .back = "main1", .hints = {{7, "!i15_Hit", AtRest}}, .puzzles = {radio}},
    {.label = "zoom14", .back = "main1", .hints = {{12, "!i16_Hit1|!i16_Hit2|!i16_Hit3", Never}},
     .puzzles = {pot("W1", "i16_Hit1", "Clue_saw3"), pot("W2", "i16_Hit2", "Clue_saw5"),
                 pot("W3", "i16_Hit3", "Clue_saw4")}},
    {.label = "zoom15", .back = "main1", .hints = {{9, "i16_Hit1 i16_Hit2 i16_Hit3 !num3_Corrected", AtRest}},
     .puzzles = {seedBox}},
    {.label = "zoom18", .back = "main1", .hints = {{13, "!i18_Hit", Never}}, .puzzles = {television}},
    {.label = "zoom20", .back = "main1"},

    {.label = "main2",  .back = "main1"},
    {.label = "zoom4",  .back = "main2", .pickUps = {Book}},
    {.label = "zoom7",  .back = "main2", .pickUps = {Magnifier}},
    {.label = "zoom10", .back = "main2", .pickUps = {RadioRemote}},
    {.label = "zoom12", .back = "main2", .hints = {{8, "i15_Hit !num2_Corrected", AtRest}}, .puzzles = {musicBox}},
    {.label = "zoom13", .back = "main2", .pickUps = {HorseDoll}},
    {.label = "zoom19", .back = "main2", .hints = {{11, "i18_Hit !num6_Corrected", AtRest}}, .puzzles = {toyChest}},
    {.label = "zoom24", .back = "main2"},

    {.label = "main3",  .back = "main1"},
    {.label = "zoom2",  .back = "main3", .hints = {{5, "!i2_Hit", AtRest}}, .puzzles = {drawer}},
    {.label = "zoom5",  .back = "main3", .puzzles = {freezer}},
    {.label = "zoom6",  .back = "main3", .hints = {{6, "i4_Hit !num1_Corrected", AtRest}}, .puzzles = {cakeTin}},
    {.label = "zoom8",  .back = "main3", .pickUps = {Jug}},
    {.label = "zoom9",  .back = "main3", .hints = {{3, "!i11_Hit", AtRest}}, .puzzles = {hob}},
    {.label = "zoom16", .back = "main3", .puzzles = {teaCaddy}},
    {.label = "zoom17", .back = "main3", .hints = {{4, "Clue_saw8 !num4_Corrected", AtRest}}, .puzzles = {tileCupboard}},
    {.label = "zoom21", .back = "main3", .puzzles = {dollsHouse}},
    {.label = "zoom25", .back = "main3", .pickUps = {Pan}},

    {.label = "main4",  .back = "main2"},
    {.label = "zoom22", .back = "main4", .puzzles = {keyBoard}},
    {.label = "zoom23", .back = "main4", .puzzles = {frontDoor}},

    {.label = "iner1", .puzzles = {gloves}},
    {.label = "iner2", .sets = "Clue_saw10"},
    {.label = "iner3", .hints = {{2, "Clue_saw10 !i4_Hit", AtRest}}, .puzzles = {book}},
    {.label = "iner4", .sets = "Clue_saw8"},
};

// clang-format on

} // namespace
} // namespace pellorin::level01

const pellorin::LevelDesign& pellorin::levelDesign() {
    // Built at the first call and kept, so the returned reference stays valid. It reads the tables
    // above, which are set up at program start, so it must not be called while another source
    // file's globals are being initialised.
    static const LevelDesign design{
        .art = levelArt(),
        .settings = level01::settings,
        .items = level01::items,
        .scenes = level01::scenes,
        .hotSpots = {{"bmain3", {"main3"}}},
        .titleScript = level01::addInformationPanel,
    };
    return design;
}
