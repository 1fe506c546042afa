#pragma once

#include "services/player_services.h"
#include "shell/levels/running_level.h"
#include "shell/panel_modules.h"

namespace pellorin {

/// The panels that show over the grid or a level. They are built anew, hidden, on each visit to the
/// grid; one whose module did not load simply never shows.
class LevelPanels {
public:
    enum class Panel { Rate, Share, Promotion, EndLink };

    LevelPanels(Clip& layer, const PanelModules& modules, PlayerServices& services,
                const RunningLevel& level)
        : layer_(layer), modules_(modules), services_(services), level_(level) {}

    void rebuild();
    void show(Panel panel);

private:
    Clip* build(Panel panel, std::string_view className, std::string name,
                std::string_view closeButton);
    void buildUnshown();
    void wireGame(Clip& button, const OtherGame& game) const;

    Clip& layer_;
    const PanelModules& modules_;
    PlayerServices& services_;
    const RunningLevel& level_;
    std::map<Panel, ClipRef> panels_;
};

} // namespace pellorin
