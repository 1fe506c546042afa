/*
 * Puts a level's module on the stage, passes calls on to its clip and takes it down again. root_
 * and clip_ point to clips that the holder owns, so they are set together and cleared before it is
 * emptied. The number must be entered before adopting, since it decides which clip is looked for.
 */
#include "shell/levels/running_level.h"

namespace pellorin {

bool RunningLevel::hasContainer() const {
    return (number_ >= 292 && number_ <= 301) || number_ == 501;
}

bool RunningLevel::adopt(std::unique_ptr<Module> module) {
    std::unique_ptr<Clip> made = module->create("LevelRootMc", context_);
    auto* root = dynamic_cast<LevelRootMc*>(made.get());
    auto* clip =
        root != nullptr
            ? dynamic_cast<LevelClip*>(root->find(hasContainer() ? "gamecontainer" : "gameMc"))
            : nullptr;
    if (made)
        holder_.add(std::move(made));
    module_ = std::move(module);
    if (clip == nullptr) {
        holder_.removeChildren();
        // The clips are removed before the module that made them is retired.
        context_.stage.retire(std::move(module_));
        return false;
    }

    root_ = root;
    clip_ = clip;
    root->WalkThrough_url_no = number_;
    options_ = Record();
    options_.set("ycon", true);
    return true;
}

void RunningLevel::getAccess(LevelHost& host) {
    if (root_ != nullptr)
        root_->getAccess(host, options_, host.languge());
}

void RunningLevel::leave() {
    // Comes first, because storing needs the clip and the number cleared below.
    store();
    root_ = nullptr;
    clip_ = nullptr;
    number_ = 0;
    holder_.removeChildren();
    context_.stage.retire(std::move(module_));
}

void RunningLevel::store() {
    if (clip_ != nullptr)
        stores_.store(number_, clip_->sharedobj());
}

void RunningLevel::pause() {
    if (clip_ != nullptr)
        clip_->setPausevar(true);
}

void RunningLevel::resume() {
    if (clip_ != nullptr)
        clip_->soundreset();
}

Clip* RunningLevel::gameMc() const {
    return clip_ != nullptr && hasContainer() ? clip_->find("gameMc") : clip_;
}

} // namespace pellorin
