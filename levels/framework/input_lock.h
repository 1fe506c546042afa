#pragma once

#include "platform/display/clip.h"

namespace pellorin {

/// Keeps the pointer away from a clip for as long as anything holds it. Holders cannot lift each
/// other's lock, and one that is discarded lets go.
class InputLock {
public:
    explicit InputLock(Clip& clip) : clip_(clip) {}

    Handle hold() {
        ++holders_;
        clip_.setInputEnabled(false);
        return Handle([this] { clip_.setInputEnabled(--holders_ == 0); });
    }

    /// Holds until the returned action is run or `holder` is removed.
    Action holdFor(Clip& holder) {
        const auto held = std::make_shared<Handle>(hold());
        const auto letGo = [held] { held->reset(); };
        holder.onRemoved(letGo);
        return letGo;
    }

private:
    Clip& clip_;
    int holders_ = 0;
};

} // namespace pellorin
