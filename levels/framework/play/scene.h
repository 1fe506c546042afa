#pragma once

#include "levels/framework/level_context.h"
#include "levels/framework/play/inventory.h"
#include "levels/framework/play/play.h"

namespace pellorin {

class Machine;

/// One visit to a scene. It sets itself up from the flags, and whatever it started ends when it is
/// left. Its members are all that puzzles and scripts have to work with.
class Scene final : public Clip {
public:
    Scene(Stage& stage, const SceneDesign& design, const LevelContext& level, Inventory& inventory,
          Play& play);
    ~Scene() override;

    void enter();
    /// The player has let go of an item. The first target that takes it ends the search; says
    /// whether one did.
    bool drop(Item item, Rect bounds);

    const SceneDesign& design() const { return design_; }
    const LevelSettings& settings() const { return level_.design.settings; }
    LevelState& state() const { return level_.state; }
    Play& play() const { return play_; }
    const SoundEffects& sounds() const { return level_.sounds; }

    /// Lets the item be picked up from a child of `clip`, or hides it if it has been.
    void offer(Clip& clip, const Offer& offer);
    /// While the handle lasts, `target` takes what `drop` names, and then `taken` runs.
    Handle acceptDrop(Clip& target, const Drop& drop, Action taken);

    struct Animation {
        int from = 2;
        int rest = Step::lastFrame;
        bool locksInput = true;
        Action done; ///< Lent items are back by then.
    };
    void animate(Clip& clip, const Animation& animation);
    /// Flies `thing` into `goal`, shrinking, with input held, so that the player sees where it
    /// went; then `landed` runs. The thing stays where it lands.
    void sendInto(Clip& thing, const Clip& goal, Action landed);
    /// Rattles and shakes a thing that is not ready for what the player did, so that the player
    /// sees that it waits, and does not take it for broken.
    void refuse(Clip& thing);
    /// Refuses a tap on a lock that waits for its clue, and says so.
    void refuseUntilClue(Clip& lock);
    /// While the handle lasts, a tap on a thing that waits for an item rattles it, so that the
    /// player sees that it wants something. A thing that answers taps already, or that fills most
    /// of the view, is left as it is.
    Handle rattleAtTaps(Clip& thing);

private:
    struct DropAttempt {
        Item item;
        Rect bounds;
        bool taken = false;
        Clip* refusedBy = nullptr; ///< The first thing under it that takes other items.
    };

    void setUpHint(const Hint& hint);
    void answerShutters(Clip& clip);
    void refreshHint(const Hint& hint);

    const SceneDesign& design_;
    const LevelContext& level_;
    Inventory& inventory_;
    Play& play_;
    Signal<DropAttempt&> dropped_;
    std::vector<std::unique_ptr<Machine>> machines_;
};

/// The child of `clip` at `path`; the clip itself if the path is empty.
Clip& partOf(Clip& clip, std::string_view path);

} // namespace pellorin
