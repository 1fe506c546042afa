#pragma once

#include <cstdint>
#include <random>

namespace pellorin {

/// The game's one source of chance. The same seed gives the same numbers everywhere.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// Uniform in [0, 1).
    double next() { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

} // namespace pellorin
