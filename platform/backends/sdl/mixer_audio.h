#pragma once

#include "platform/core/owned.h"
#include "platform/system/audio.h"

#include <SDL_mixer.h>

#include <map>
#include <string>

namespace pellorin {

/// Opens the audio device for the first sound, and is silent if there is none.
class MixerAudio final : public Audio {
public:
    ~MixerAudio() override;

    void play(std::string_view name, ByteView file, float volume) override;
    void stopAll() override;

private:
    enum class Device { Untried, Open, Missing };

    Device device_ = Device::Untried;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
};

} // namespace pellorin
