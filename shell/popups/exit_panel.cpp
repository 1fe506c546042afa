/*
 * The back key switches the panel on and off, and each switch draws a picture of another game
 * anew. Visibility changes only through one setter, which also sets the level's input to the
 * opposite, so the two cannot drift apart. What quitting and backing up do is left to the actions
 * that the caller passes in.
 */
#include "shell/popups/exit_panel.h"

#include "services/picture_draw.h"
#include "shell_art.h"

namespace pellorin {

ExitPanel::ExitPanel(Clip& layer, const Platform& platform, const Links& links, RunningLevel& level,
                     const Buttons& buttons)
    : popup_(layer.add(shellArt()["exit_panel"], "exit_panel")),
      panel_(popup_.child("exit_panel")),
      level_(level),
      application_(platform.application),
      random_(platform.random) {
    const auto stay = [this] {
        panel_.child("BK_NOW_COMP").hide();
        setShown(false);
    };
    stay();
    panel_.child("enter_inside").onPress(stay);
    panel_.child("exit_btn").onPress(buttons.quit);
    panel_.child("rate_btn").onPress([&links] { links.rate(); });
    panel_.child("BK_NOW").onClick(buttons.backUp);
    // Frames count from 1 and the games from 0, so frame 3 opens the game at index 2. Frame and
    // level number are both read at the click.
    panel_.child("play_txt").onClick([this, &links, &level] {
        links.openGame(otherGames.at(panel_.child("picture1").currentFrame() - 1), level.number());
    });
}

void ExitPanel::install() {
    popup_.keep(application_.backPressed.connect([this] { toggle(); }));
}

void ExitPanel::setShown(bool shown) {
    popup_.setVisible(shown);
    level_.setInputEnabled(!shown);
}

void ExitPanel::toggle() {
    setShown(!popup_.isVisible());
    // One more than there are games: that draw shows the last.
    panel_.child("picture1").gotoAndStop(drawPicture(random_, otherGames.size() + 1));
}

void ExitPanel::noteBackupDone() {
    if (popup_.isVisible())
        panel_.child("BK_NOW_COMP").show();
}

} // namespace pellorin
