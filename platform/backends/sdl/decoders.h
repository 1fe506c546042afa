#pragma once

#include "platform/backends/sdl/bitmap.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

namespace pellorin {

/// Decodes pictures before they are needed, a few at once, since a scene is several large
/// pictures. All of it is for the painting thread to call.
class Decoders {
public:
    /// Takes the place of what was asked for before. It keeps copies, so the pictures may go.
    void prepare(const std::vector<const Picture*>& pictures);
    /// Waits for the picture if it was asked for, and decodes it here otherwise.
    Bitmap take(const Picture& picture);

private:
    void work(const std::stop_token& stop);

    std::map<std::uint64_t, std::future<Bitmap>> coming_;
    std::mutex mutex_;
    std::condition_variable_any wakeUp_;
    std::deque<std::packaged_task<Bitmap()>> tasks_;
    std::vector<std::jthread> threads_; ///< Last, so that they end first.
};

} // namespace pellorin
