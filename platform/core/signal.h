#pragma once

#include "platform/core/handle.h"

#include <map>
#include <memory>

namespace pellorin {

/// An event with any number of listeners. A listener may connect and disconnect listeners, itself
/// included, and may destroy the signal; those connected meanwhile first hear the next event.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Handle connect(Listener listener) {
        const long id = nextId_++;
        listeners_->emplace(id, std::move(listener));
        return Handle([id, weak = std::weak_ptr(listeners_)] {
            if (const auto listeners = weak.lock())
                listeners->erase(id);
        });
    }

    bool hasListeners() const { return !listeners_->empty(); }

    void emit(Args... args) const {
        const auto listeners = listeners_;
        const long end = nextId_;
        for (auto it = listeners->begin(); it != listeners->end() && it->first < end;) {
            const auto [id, listener] = *it;
            listener(args...);
            it = listeners->upper_bound(id);
        }
    }

private:
    std::shared_ptr<std::map<long, Listener>> listeners_ =
        std::make_shared<std::map<long, Listener>>();
    long nextId_ = 0;
};

} // namespace pellorin
