/*
 * Plays named sounds through SDL_mixer, loading each at its first playing and keeping it under its
 * name.
 */
#include "platform/backends/sdl/mixer_audio.h"

namespace pellorin {

MixerAudio::~MixerAudio() {
    // Chunks are freed while the mixer is open; the map's own destructor would run after
    // `Mix_CloseAudio`.
    sounds_.clear();
    if (device_ == Device::Open)
        Mix_CloseAudio();
}

void MixerAudio::play(std::string_view name, ByteView file, float volume) {
    // Tried once only: a failure is remembered as `Missing`.
    if (device_ == Device::Untried)
        device_ =
            Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0 ? Device::Open : Device::Missing;
    if (device_ != Device::Open)
        return;

    auto& sound = sounds_[std::string(name)];
    if (!sound)
        sound.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!sound)
        return;
    Mix_VolumeChunk(sound.get(), static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(-1, sound.get(), 0);
}

void MixerAudio::stopAll() {
    if (device_ == Device::Open)
        Mix_HaltChannel(-1);
}

} // namespace pellorin
