/*
 * Loads the shipped panel modules one after another, a frame period apart, then creates clips from
 * them by class name.
 */
#include "shell/panel_modules.h"

namespace pellorin {
namespace {

constexpr const char* moduleNames[]{"moregamePanel", "skipPanel",      "walkPanel",  "hintPage",
                                    "linkPanel",     "EarnCoin",       "puzzletxt",  "lang_panel",
                                    "lang_panel2",   "sharePanel",     "ratusPanel", "poppanel",
                                    "fastMove",      "promotion panel"};

} // namespace

void PanelModules::load(Action done) {
    loading_ =
        platform_.stage.scheduler().after(Stage::framePeriod, [this, done = std::move(done)] {
            // The count loaded so far is the next index: after three, hintPage follows. A null
            // result is stored too, or the same name would be tried forever.
            modules_.push_back(platform_.modules.loadShipped(moduleNames[modules_.size()]));
            if (modules_.size() < std::size(moduleNames))
                load(done);
            else
                done();
        });
}

std::unique_ptr<Clip> PanelModules::getClass(std::string_view className) const {
    // Modules are asked in load order, so the first that makes the class wins; null ones are
    // passed over.
    for (const auto& module : modules_)
        if (auto clip = module ? module->create(className, platform_.moduleContext()) : nullptr)
            return clip;
    return nullptr;
}

Clip* PanelModules::addTo(Clip& holder, std::string_view className, std::string name) const {
    std::unique_ptr<Clip> clip = getClass(className);
    if (!clip)
        return nullptr;
    clip->setName(std::move(name));
    return &holder.add(std::move(clip));
}

} // namespace pellorin
