#pragma once

#include <algorithm>
#include <map>
#include <string>

namespace pellorin {

/// Keeps what was made for recent frames, within a budget. `T::bytes()` gives the size of an entry.
template <typename T>
class RecentCache {
public:
    explicit RecentCache(std::size_t budget) : budget_(budget) {}

    /// The reference lasts until `endFrame`.
    template <typename Make>
    const T& get(const std::string& key, const Make& make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            found = entries_.emplace(key, Entry{make()}).first;
            held_ += found->second.value.bytes();
        }
        found->second.lastUsed = frame_;
        return found->second.value;
    }

    /// Drops the stalest entries, but none that this frame has used.
    void endFrame() {
        while (held_ > budget_) {
            const auto stalest = std::ranges::min_element(
                entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
            if (stalest->second.lastUsed == frame_)
                break;
            held_ -= stalest->second.value.bytes();
            entries_.erase(stalest);
        }
        ++frame_;
    }

    void clear() {
        entries_.clear();
        held_ = 0;
    }

private:
    struct Entry {
        T value;
        long lastUsed = 0;
    };

    std::size_t budget_;
    std::size_t held_ = 0;
    long frame_ = 0;
    std::map<std::string, Entry> entries_;
};

} // namespace pellorin
