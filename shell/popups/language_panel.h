#pragma once

#include "shell/panel_modules.h"

namespace pellorin {

/// The language chooser that opens over the grid or a level's title.
class LanguagePanel {
public:
    LanguagePanel(Clip& layer, const PanelModules& modules) : layer_(layer), modules_(modules) {}

    /// `closed` is told whether the player continued. False if the panel's module did not load.
    bool open(const std::function<void(bool continued)>& closed) {
        layer_.removeChildren();
        Clip* panel = modules_.addTo(layer_, "lang_mc2", "dragger15");
        if (panel == nullptr)
            return false;
        for (const bool continued : {true, false})
            panel->child(continued ? "languagePanel.Titlecontinue5" : "languagePanel.mcClose")
                .onClick([panel, closed, continued] {
                    panel->remove();
                    closed(continued);
                });
        return true;
    }

private:
    Clip& layer_;
    const PanelModules& modules_;
};

} // namespace pellorin
