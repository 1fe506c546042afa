/*
 * Adds a panel that its button opens and its sheet closes, by moving between two frames.
 */
#include "levels/level01/information.h"

#include "level_art.h"

namespace pellorin::level01 {

void addInformationPanel(Clip& title, LevelHost& host) {
    enum Frame { Closed = 1, Open };

    Clip& panel = title.add(levelArt()["information"], "information");
    panel.child("infrm_btn").onClick([&panel] { panel.gotoAndStop(Open); });
    // The sheet's buttons are wired when the Open frame is reached, not while the panel is still
    // closed.
    panel.onFrame(Open, [&panel, &host] {
        panel.child("sheet.cl_btn").onClick([&panel] { panel.gotoAndStop(Closed); });
        panel.child("sheet.storeLink").onClick([&host] { host.openMoreGames(); });
    });
}

} // namespace pellorin::level01
