/*
 * Shows the levels a page at a time, each tile marked with how far the player has got. Turning to
 * another frame of the pages clip calls drawPage, which throws the old tiles away and makes new
 * ones from what the host reports.
 */
#include "contracts/panel_host.h"
#include "panel_art.h"
#include "platform/system/module.h"

#include <fmt/format.h>

namespace pellorin {
namespace {

/// The page of level tiles. Each frame of `TotalLevel` is a page, whose tiles are made as it shows.
class LevelGrid final : public Clip {
public:
    explicit LevelGrid(const ModuleContext& context)
        : Clip(context.stage, panelArt()[PANEL_CLASS]),
          host_(PanelHost::of(context.stage)),
          pages_(child("dragger.TotalLevel")),
          tiles_(pages_.add(std::make_unique<Clip>(context.stage))) {
        for (int page = 1; page <= pages_.frameCount(); ++page)
            pages_.onFrame(page, [this] { drawPage(); });
        drawPage();
    }

private:
    enum TileFrame { New = 1, Loaded, Completed, LastEntered };

    void drawPage() {
        child("pageTxt").setText(
            fmt::format("{} / {}", pages_.currentFrame(), pages_.frameCount()));
        tiles_.removeChildren();
        // With 12 levels to a page, say, page 3 has 24 before it and starts at level 25. The
        // loop's bound cuts the last page short at levelCount.
        const int before = (pages_.currentFrame() - 1) * levelsToAPage;
        for (int place = 1; place <= std::min(levelsToAPage, levelCount - before); ++place) {
            const int level = before + place;
            Clip& tile = tiles_.add(panelArt()["tile"], fmt::format("L{}", level));
            tile.setPosition(pages_.child(fmt::format("place{}", place)).position());
            tile.child("Txt").setText(std::to_string(level));
            tile.child("Mc").gotoAndStop(frameFor(level));
        }
    }

    // The first match wins: a completed level shows as completed even if it was also the last one
    // entered.
    TileFrame frameFor(int level) const {
        if (host_.isCompleted(level))
            return Completed;
        if (level == host_.LastEntryLevel())
            return LastEntered;
        return host_.wasLoaded(level) ? Loaded : New;
    }

    const PanelHost& host_;
    // Must stay declared before tiles_, which is created inside it.
    Clip& pages_;
    Clip& tiles_;
};

} // namespace

} // namespace pellorin

PELLORIN_MODULE({PANEL_CLASS, &pellorin::create<pellorin::LevelGrid>})
