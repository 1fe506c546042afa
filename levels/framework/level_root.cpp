/*
 * Builds the root clip of a level's module, which owns the game clip and starts it when the host
 * grants access. The language is set first, before the title screen is built.
 */
#include "levels/framework/level_root.h"

#include "levels/framework/game_mc.h"

namespace pellorin {
namespace {

class LevelRoot final : public LevelRootMc {
public:
    LevelRoot(const ModuleContext& context, const LevelDesign& design)
        : LevelRootMc(context.stage), gameMc_(add(std::make_unique<GameMc>(context, design))) {}

    // The record passed in is ignored: `GameMc::call` asks the host for one by the level's number.
    void getAccess(LevelHost& parentContainer, const Record& /*obj*/, Language languge) override {
        setLanguage(languge);
        parentContainer.responseFun();
        gameMc_.call(parentContainer, WalkThrough_url_no);
    }

private:
    GameMc& gameMc_;
};

} // namespace

std::unique_ptr<Clip> createLevelRoot(const ModuleContext& context, const LevelDesign& design) {
    return std::make_unique<LevelRoot>(context, design);
}

} // namespace pellorin
