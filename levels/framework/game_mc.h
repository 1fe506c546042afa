#pragma once

#include "contracts/level.h"
#include "levels/framework/level_context.h"
#include "platform/system/module.h"

namespace pellorin {

class PlayScreen;

/// The level clip: leads from the title through the instructions and the game to the end screen.
class GameMc final : public LevelClip {
public:
    GameMc(const ModuleContext& context, const LevelDesign& design);

    /// Takes over the shell's record if that is a saved game, and shows the title.
    void call(LevelHost& host, int number);

    std::string_view currentLabel() const override;
    Record sharedobj() const override { return state_.record(); }
    void setPausevar(bool paused) override;
    void soundreset() override { setPausevar(false); }

private:
    void showTitle();
    void startNewGame();
    void play();
    void showEnding();

    /// The level's own picture for `label`, with the shared `controls` over it.
    Clip& showScreen(std::string_view label, std::string_view controls);
    void leaveScreen();
    /// Forgets the game, and has the shell forget it too.
    void clean();

    const LevelDesign& design_;
    Audio& audio_;
    LevelState state_;
    InputLock inputLock_{*this};
    std::optional<LevelContext> level_; ///< From the first `call` on.

    std::string_view label_ = "start";
    ClipRef screen_;
    PlayScreen* playScreen_ = nullptr;
};

} // namespace pellorin
