#pragma once

#include "platform/core/scheduler.h"
#include "platform/core/signal.h"

#include <string>

namespace pellorin {

/// The running program as the device sees it.
class Application {
public:
    virtual ~Application() = default;

    /// The back key; Escape on a desktop. It never does anything by itself.
    Signal<> backPressed;
    /// Focus lost, minimised, or about to be closed from outside.
    Signal<> deactivated;
    /// No input for the time given to `setIdleThreshold`; raised once until there is input again.
    Signal<> idle;

    virtual void setIdleThreshold(Duration threshold) = 0;
    /// Closes the program once the current event has ended.
    virtual void quit() = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC. The player can set this clock.
    virtual double wallClock() const = 0;
    /// Opens an address in the browser, the store or the mail client.
    virtual void openUrl(const std::string& url) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
};

} // namespace pellorin
