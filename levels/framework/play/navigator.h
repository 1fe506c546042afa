#pragma once

#include "levels/framework/play/scene.h"

namespace pellorin {

/// Decides which scene shows. A tapped thing leads where its instance name says.
class Navigator {
public:
    /// Scenes go into `holder`; `hud` has the back and close buttons.
    Navigator(Clip& holder, Clip& hud, const LevelContext& level, Inventory& inventory, Play& play);

    /// Null before the first `goTo`.
    Scene* scene() const { return scene_; }

    /// An unknown label does nothing.
    void goTo(std::string_view label);
    /// Goes to where the game was left, or else to the first room.
    void resume();
    void followTap(std::string_view name);
    /// The pointer has come to the thing: gets ready for where a tap on it would lead.
    void anticipateTap(std::string_view name) const;
    /// Opens the item's inspection view, unless one is open.
    void inspect(const ItemDesign& item);
    /// The close-up that the thing under `place` leads to, if something there takes the item; else
    /// empty. A key let go over a door seen from across the room belongs at that door.
    std::string_view closeUpTaking(Item item, Rect place) const;

private:
    HotSpot hotSpotNamed(std::string_view name) const;
    void record(const SceneDesign& scene);
    /// Where `downbtn` leads from the scene, entered from `lastPlace_`.
    std::string_view wayBackFrom(const SceneDesign& scene);
    /// The room that the ways back from the scene lead to in the end.
    std::string_view roomOf(const SceneDesign& scene) const;

    Clip& holder_;
    Clip& hud_;
    const LevelContext& level_;
    Inventory& inventory_;
    Play& play_;
    Scene* scene_ = nullptr;
    std::string_view lastPlace_; ///< The last room or close-up; inspection views return to it.
    std::string_view lastRoom_;  ///< Where `closeBtn1` leads.
    std::string_view back_;      ///< Where `downbtn` leads.
    std::map<std::string_view, std::string_view> keptWaysBack_;
};

} // namespace pellorin
