/*
 * Sets up the stage, the window and the other services, has `createRoot` build the game on them,
 * and runs the window's loop until it ends.
 */
#include "platform/backends/sdl/run_in_window.h"

#include "platform/backends/posix/curl_network.h"
#include "platform/backends/posix/desktop.h"
#include "platform/backends/posix/disk_files.h"
#include "platform/backends/posix/linux_device.h"
#include "platform/backends/posix/shared_object_loader.h"
#include "platform/backends/sdl/bitmap.h"
#include "platform/backends/sdl/mixer_audio.h"
#include "platform/backends/sdl/window.h"

namespace pellorin {

void runInWindow(const CreateRoot& createRoot, std::string_view verifyingKey) {
    returnFreedBitmapsToTheSystem();
    // Made before all that takes it, and so destroyed after the stage, files, network and device.
    Scheduler scheduler;
    Stage stage(scheduler);
    Window window(stage);
    MixerAudio audio;
    Random random(std::random_device{}());
    DiskFiles files(scheduler, defaultDataHome());
    SharedObjectLoader modules(programFolder(), std::string(verifyingKey));
    CurlNetwork network(scheduler);
    LinuxDevice device(scheduler);

    // The game goes before everything that it was handed.
    const Handle game([&stage] { stage.clear(); });
    stage.setRoot(createRoot({stage, window, audio, random, files, modules, network, device}));
    window.run();
}

} // namespace pellorin
