#pragma once

#include "contracts/level_host.h"
#include "platform/system/audio.h"

namespace pellorin {

/// The level's sounds, heard only while the shell's switch is on.
class SoundEffects {
public:
    SoundEffects(Audio& audio, const LevelHost& host, std::string_view classSuffix)
        : audio_(audio), host_(host), classSuffix_(classSuffix) {}

    void playMove() const { play("arrowsnd"); }
    void playPickUp() const { play("itemcollect"); }
    void playRattle() const { play("rattle"); }
    void stopAll() const { audio_.stopAll(); }

private:
    void play(std::string_view name) const;

    Audio& audio_;
    const LevelHost& host_;
    std::string_view classSuffix_;
};

} // namespace pellorin
