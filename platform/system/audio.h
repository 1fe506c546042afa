#pragma once

#include "platform/core/bytes.h"

namespace pellorin {

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays a sound file once, at a volume from 0 to 1. The name identifies it from then on; the
    /// bytes need only last for the call.
    virtual void play(std::string_view name, ByteView file, float volume) = 0;
    virtual void stopAll() = 0;
};

} // namespace pellorin
