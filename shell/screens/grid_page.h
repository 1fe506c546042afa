#pragma once

#include "services/earn_coins_page.h"
#include "shell/panel_modules.h"
#include "shell/saves/progress.h"

namespace pellorin {

/// The screen of all levels: the paged grid, its jump panel and the earn-coins page.
class GridPage final : public Clip {
public:
    struct Ways {
        std::function<void(int)> enterLevel;
        Action home;
        Action chooseLanguage;
        Action showLeaderboard;
    };

    GridPage(const Platform& platform, const PanelModules& modules, MainSave& save,
             PlayerServices& services, const Ways& ways);

private:
    void wirePaging(const std::function<void(int)>& enterLevel);
    void wireSoundSwitch();
    void wireJumpPanel(Clip& panel);
    void turnPage(int by);
    void showPage(int page);

    MainSave& save_;
    Clip* page_ = nullptr;
    Clip* tiles_ = nullptr;
    int startingPage_ = 1;
};

} // namespace pellorin
