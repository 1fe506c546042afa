#pragma once

#include "platform/backends/posix/descriptor.h"

#include <list>
#include <map>
#include <string>

namespace pellorin {

/// An HTTP server on a real loopback socket. It works only inside `serve`, so it keeps pace with
/// whatever clock calls that.
class LoopbackServer {
public:
    LoopbackServer();

    /// Ends in a slash.
    const std::string& address() const { return address_; }
    /// Does all that can be done without waiting.
    void serve();

    /// By name; any other gets a 404.
    std::map<std::string, Bytes> files;
    /// Answers stall when this share of them has been sent.
    double stallAt = 1;
    /// The names asked for, without their queries.
    std::vector<std::string> requests;

private:
    struct Connection {
        Descriptor socket;
        std::string request;
        std::string answer;
        std::size_t sent = 0;
    };

    void receive(Connection& connection);
    /// True once the connection has no more use.
    bool send(Connection& connection) const;

    Descriptor listener_;
    std::string address_;
    std::list<Connection> connections_;
};

} // namespace pellorin
