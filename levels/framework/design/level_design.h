#pragma once

// A level, as tables. docs/levels.md tells how to write one.

#include "levels/framework/design/puzzle.h"
#include "platform/display/art_library.h"

namespace pellorin {

class LevelHost;

inline constexpr std::string_view firstRoom = "main1";

/// Whether a tap on a thing of this name opens the scene with the same label.
constexpr bool namesScene(std::string_view name) {
    return name.starts_with("main") || name.find("zoom") != std::string_view::npos;
}

/// Where the levels' frameworks differ. The defaults are those of the newer variant.
struct LevelSettings {
    std::string_view classSuffix; ///< Ends the names of the level's sounds.
    int slotCount = 30;
    int scoreConstant = 100'000;
    bool firstRoomMarksSaved = true;
    bool tickMarksSaved = false;
    bool dialsWrap = false;
    /// Between solving dials or sockets and their opening; input is free meanwhile.
    Duration solveDelay = 300ms;

    // Instance names
    std::string_view playButton = "playbtn"; ///< The title's Play.
    std::string_view clockField = "timeTxt";
    std::string_view dialPrefix = "N";
    std::string_view offerClip = "pt1";
};

struct ItemDesign {
    Item item;
    Flag taken;
    std::string_view view; ///< The inspection view that a press opens; without one it is dragged.
    /// It leaves the inventory as soon as this holds and it is not lent out or being inspected. An
    /// item that a drop consumes needs none.
    Condition usedUpWhen;
    std::string_view name; ///< Shown on hover if the level has no drawing "item_names".
};

struct Hint {
    /// When the condition is looked at again during a visit. With `OnlyToHide` the hint goes at
    /// once, but appears only on entering.
    enum class Refresh { AtOnce, AtRest, OnlyToHide, Never };

    int number; ///< Of its clip `hint<K>`.
    Condition shownWhile;
    Refresh refresh = Refresh::AtOnce;

    std::string clipName() const { return "hint" + std::to_string(number); }
};

/// A room, a close-up or an inspection view, drawn in the file named after its label.
struct SceneDesign {
    std::string_view label;
    std::string_view back; ///< Where `downbtn` leads; empty if there is no way back.
    /// `downbtn` leads where it led from the scene before, and to `back` if it led nowhere (as in a
    /// game continued here).
    bool keepsBack = false;
    /// Has `closeBtn1`, which leads to the room entered last, or else to the room that `back` leads
    /// to in the end.
    bool closesToRoom = false;
    /// A game stored here continues here; otherwise where it was recorded before.
    bool records = true;
    Flag sets; ///< Set by looking at the scene.
    std::vector<Hint> hints;
    std::vector<Offer> pickUps;
    std::vector<Puzzle> puzzles;
    std::vector<Cover> covers;
    std::vector<Piece> pieces;
    /// Sets up whatever the shared kinds cannot say, on every visit.
    void (*script)(Scene&) = nullptr;

    bool isInspectionView() const { return label.starts_with("iner"); }
    bool isRoom() const { return label.starts_with("main"); }
};

/// A hot spot whose name is not the label that it leads to. The first one that applies acts.
struct HotSpot {
    std::string_view name;
    Way way;
    bool silent = false;
};

/// A flag that is set the moment a number of others are.
struct Tally {
    Flag sets;
    Condition when;
};

struct LevelDesign {
    const ArtLibrary& art;
    LevelSettings settings;
    std::vector<ItemDesign> items;
    std::vector<SceneDesign> scenes;
    std::vector<HotSpot> hotSpots;
    std::vector<Tally> tallies;
    std::vector<Flag> scriptFlags; ///< The flags that only scripts set.
    std::vector<Item> scriptItems; ///< The items that only scripts offer.
    /// Adds the level's own controls to its title, above the shared ones.
    void (*titleScript)(Clip& title, LevelHost&) = nullptr;

    /// Null if the level has no such thing.
    const ItemDesign* item(Item number) const;
    const SceneDesign* scene(std::string_view label) const;
};

/// Each level defines this, in its own module.
const LevelDesign& levelDesign();

} // namespace pellorin
