/*
 * Decodes expected pictures on one background thread, which the first `prepare` starts. Each
 * distinct picture becomes a queued task whose future is kept by id, and `take` waits for that
 * future or, if there is none, decodes on the spot.
 */
#include "platform/backends/sdl/decoder_thread.h"

namespace pellorin {

void DecoderThread::prepare(const std::vector<const Picture*>& pictures) {
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });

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
    wakeUp_.notify_one();
}

Bitmap DecoderThread::take(const Picture& picture) {
    auto coming = coming_.extract(picture.id);
    if (!coming)
        return Bitmap::decode(picture);
    Bitmap bitmap = coming.mapped().get();
    // The task was given only the encoded bytes, so the place is filled in here.
    bitmap.place = picture.place;
    return bitmap;
}

void DecoderThread::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wakeUp_.wait(lock, stop, [this] { return !tasks_.empty(); })) {
        std::packaged_task<Bitmap()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Unlocked while decoding, so that `prepare` need not wait to replace the queue.
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace pellorin
