#pragma once

#include "platform/display/stage.h"
#include "platform/system/application.h"
#include "platform/system/audio.h"
#include "platform/system/device.h"
#include "platform/system/files.h"
#include "platform/system/module_loader.h"
#include "platform/system/network.h"
#include "platform/system/random.h"

namespace pellorin {

/// Everything that a backend hands to the game. It all outlives the stage's root.
struct Platform {
    Stage& stage;
    Application& application;
    Audio& audio;
    Random& random;
    Files& files;
    ModuleLoader& modules;
    Network& network;
    Device& device;

    ModuleContext moduleContext() const { return {stage, audio, random}; }
};

/// Starts a game: makes the clip that is the root of its stage.
using CreateRoot = std::function<std::unique_ptr<Clip>(const Platform&)>;

} // namespace pellorin
