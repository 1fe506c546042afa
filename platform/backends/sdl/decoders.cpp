#include "platform/backends/sdl/decoders.h"

#include <algorithm>

namespace pellorin {

void Decoders::prepare(const std::vector<const Picture*>& pictures) {
    // One core is left to the painting thread, which resamples on all of them. A third decoder
    // held some 8 MiB more at the busiest moments and brought the taps no faster.
    constexpr unsigned mostThreads = 2;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, mostThreads + 1) - 1;
    while (threads_.size() < count)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });

    const std::scoped_lock lock(mutex_);
    coming_.clear();
    tasks_.clear();
    for (const Picture* picture : pictures) {
        if (coming_.contains(picture->id))
            continue;
        tasks_.emplace_back([webp = Bytes(picture->webp.begin(), picture->webp.end())] {
            return Bitmap::decode({.webp = webp});
        });
        coming_[picture->id] = tasks_.back().get_future();
    }
    wakeUp_.notify_all();
}

Bitmap Decoders::take(const Picture& picture) {
    auto coming = coming_.extract(picture.id);
    if (!coming)
        return Bitmap::decode(picture);
    Bitmap bitmap = coming.mapped().get();
    bitmap.place = picture.place;
    return bitmap;
}

void Decoders::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wakeUp_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        std::packaged_task<Bitmap()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace pellorin
