#pragma once

#include <functional>
#include <utility>

namespace pellorin {

using Action = std::function<void()>;

/// Keeps something going (a timer, a listener, a download) and ends it when dropped or replaced.
/// Ending a thing that has already finished does nothing.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(Action end) : end_(std::move(end)) {}
    Handle(Handle&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
        Handle previous(std::exchange(end_, std::exchange(other.end_, nullptr)));
        return *this;
    }
    ~Handle() { reset(); }

    void reset() {
        if (const Action end = std::exchange(end_, nullptr))
            end();
    }

    /// Whether it was given something to keep and has not been reset since.
    explicit operator bool() const { return end_ != nullptr; }

private:
    Action end_;
};

} // namespace pellorin
