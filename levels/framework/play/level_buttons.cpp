/*
 * Connects the buttons around the scene to the host, and the pause button to its panel. The
 * handlers keep references to the level context and the clips, so these must outlive the wiring.
 */
#include "levels/framework/play/level_buttons.h"

namespace pellorin {

void wireLevelButtons(Clip& hud, const LevelContext& level) {
    LevelHost& host = level.host;
    hud.child("txtCoins").setText(std::to_string(host.totalCoins()));
    hud.child("MainMeneumc").onClick([&host] { host.MainMenu(); });
    hud.child("mcc").onClick([&level] { level.host.walkthroughFun(level.number); });

    Clip& mute = hud.child("btnMute");
    // Frame 1 shows effects off and frame 2 effects on. The host is asked again after each click,
    // so no second copy of the setting can drift from its own.
    const auto showSwitch = [&] { mute.gotoAndStop(host.effectsoundoff() ? 1 : 2); };
    showSwitch();
    mute.onClick([&host, showSwitch] {
        host.mutefun();
        showSwitch();
    });
}

void wirePausePanel(Clip& hud, Clip& panel, const LevelContext& level,
                    const std::function<void(bool)>& opened) {
    // The panel's frame is the only pause state: the buttons just change it, and the frame
    // handlers do the rest, including the call to `opened`.
    enum Frame { Closed = 1, Open };

    hud.child("pausebut").onPress([&panel] { panel.gotoAndStop(Open); });
    panel.onFrame(Closed, [opened] { opened(false); });
    panel.onFrame(Open, [&panel, &level, opened] {
        panel.child("MC").onClick([&panel] { panel.gotoAndStop(Closed); });
        panel.child("rateBtn").onClick([&level] { level.host.rFun(); });
        panel.child("shareBtn").onClick([&level] { level.host.sFun(); });
        level.sounds.stopAll();
        opened(true);
    });
}

} // namespace pellorin
