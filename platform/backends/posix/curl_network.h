#pragma once

#include "platform/core/scheduler.h"
#include "platform/system/network.h"

namespace pellorin {

/// Downloads through libcurl. A timer moves the transfers on, and runs only while there are any.
class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(Scheduler& scheduler);
    /// Every download must have ended or been dropped by now.
    ~CurlNetwork() override;

    Handle download(Download request) override;

    bool isBusy() const { return !transfers_.empty(); }
    /// Waits, in real time, until a transfer can go on or `limit` has passed. This lets a
    /// virtual clock keep pace with a real server.
    void waitForActivity(Duration limit);

private:
    struct Transfer;
    struct Multi;

    void step();
    void report(long id);

    Scheduler& scheduler_;
    std::unique_ptr<Multi> multi_; ///< Made for the first download.
    std::map<long, std::unique_ptr<Transfer>> transfers_;
    long nextId_ = 0;
    Handle stepping_;
};

} // namespace pellorin
