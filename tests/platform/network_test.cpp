/*
 * Checks downloads against hand-written HTTP answers: in pieces, too long, cut short, redirected
 * or refused. A test starts a download, answers it and runs the scheduler until a condition holds,
 * while progress and results collect in the fixture. The handle from `start` has to be held
 * meanwhile, since dropping it cancels the download.
 */
#include "platform/backends/posix/curl_network.h"
#include "platform/backends/posix/descriptor.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>

#include <array>

namespace pellorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// The test itself is the server, on a loopback socket: it decides when each byte is sent.
class NetworkTest : public testing::Test {
protected:
    void SetUp() override {
        // A proxy set in the environment could otherwise be asked for the loopback address.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener.number(), reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener.number(), 4), 0);
        // The port was left at 0, so the system picked a free one; this asks which.
        getsockname(listener.number(), reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/file", ntohs(address.sin_port));
    }

    Handle start(const std::string& from) {
        progress.clear();
        results.clear();
        return network.download({from, sizeLimit,
                                 [this](std::size_t received, std::size_t total) {
                                     progress.emplace_back(received, total);
                                 },
                                 [this](const std::optional<Bytes>& body) {
                                     results.emplace_back(body ? asText(*body) : "(failed)");
                                 }});
    }

    void runUntil(const std::function<bool()>& condition) {
        for (int steps = 0; !condition(); ++steps) {
            if (steps == 3000)
                throw std::runtime_error("it never happens");
            // Each step lets 2 ms of real time pass for the sockets and 10 ms of the scheduler's
            // time for work that waits on it. Giving up after 3000 steps means at least 6 real
            // seconds.
            poll(nullptr, 0, 2);
            scheduler.advanceTo(scheduler.now() + 10ms);
        }
    }
    void runToTheEnd() {
        runUntil([this] { return !network.isBusy(); });
    }

    /// Waits for the client to send something or to hang up, which gives nothing.
    std::string receive(const Descriptor& connection) {
        runUntil([&] { return isReadable(connection); });
        // `recv` may fill all but the last byte of the zeroed buffer, so the text ends in a zero.
        // After a hang-up nothing is received and the text is empty.
        std::array<char, 4096> buffer{};
        recv(connection.number(), buffer.data(), buffer.size() - 1, 0);
        return buffer.data();
    }

    /// Answers the next request; the connection stays open while the result is kept.
    Descriptor answer(std::string_view response) {
        // `accept` would block, and the client with it, since both run in this thread; so a
        // connection must be waiting first.
        runUntil([this] { return isReadable(listener); });
        Descriptor connection(accept(listener.number(), nullptr, nullptr));
        request = receive(connection);
        connection.writeAll(asBytes(fmt::format("HTTP/1.0 {}", response)));
        return connection;
    }

    static bool isReadable(const Descriptor& socket) {
        pollfd watched{socket.number(), POLLIN};
        return poll(&watched, 1, 0) > 0;
    }

    static constexpr std::size_t sizeLimit = 10;
    Descriptor listener{socket(AF_INET, SOCK_STREAM, 0)};
    std::string url;
    std::string request;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    std::vector<std::string> results;
    Scheduler scheduler;
    // Declared last and so destroyed first, while the scheduler and the lists that its callbacks
    // write to still exist.
    CurlNetwork network{scheduler};
};

TEST_F(NetworkTest, TellsItsProgressAndThenRests) {
    const Handle download = start(url);
    const Descriptor connection = answer("200 OK\r\nContent-Length: 10\r\n\r\n0123");
    // Waiting for the first report before sending more keeps the two pieces from arriving as one.
    runUntil([this] { return progress.size() == 1; });
    connection.writeAll(asBytes("456"));
    runUntil([this] { return progress.size() == 2; });
    EXPECT_THAT(progress, ElementsAre(Pair(4, 10), Pair(7, 10)));
    EXPECT_THAT(results, IsEmpty());

    connection.writeAll(asBytes("789"));
    runToTheEnd();
    EXPECT_THAT(results, ElementsAre("0123456789"));
    EXPECT_FALSE(scheduler.nextDue());
}

TEST_F(NetworkTest, OnlyAWholeBodyWithinTheLimitSucceeds) {
    const std::pair<const char*, const char*> cases[]{
        {"200 OK\r\n\r\n0123456789", "0123456789"},
        {"200 OK\r\n\r\n0123456789a", "(failed)"},
        {"200 OK\r\nContent-Length: 11\r\n\r\n0123456789a", "(failed)"},
        {"200 OK\r\nContent-Length: 10\r\n\r\n01234", "(failed)"},
        {"404 Not Found\r\n\r\nsorry", "(failed)"},
        {"500 Internal Server Error\r\n\r\n", "(failed)"},
        {"302 Found\r\n\r\nnowhere", "(failed)"},
        {"302 Found\r\nLocation: file:///dev/null\r\n\r\n", "(failed)"},
    };
    for (const auto& [response, result] : cases) {
        const Handle download = start(url);
        // The returned descriptor is dropped here, which closes the connection. That ends a body
        // sent without a length, but cuts short the one that promised 10 bytes and sent 5.
        answer(response);
        runToTheEnd();
        EXPECT_THAT(results, ElementsAre(result)) << response;
    }
}

TEST_F(NetworkTest, FollowsARedirection) {
    const Handle download = start(url);
    // The page sent with the redirection is over the limit of 10 bytes, but it is not the file
    // itself and must not fail the download.
    answer("302 Found\r\nLocation: /moved\r\n\r\nThis page is longer than the limit.");
    answer("200 OK\r\n\r\nhere");
    runToTheEnd();
    EXPECT_THAT(request, testing::StartsWith("GET /moved "));
    EXPECT_THAT(results, ElementsAre("here"));
}

TEST_F(NetworkTest, AnAddressThatCannotBeFetchedFailsInALaterEvent) {
    // The port no longer takes connections, so `url` now stands for a server that cannot be
    // reached.
    shutdown(listener.number(), SHUT_RDWR);
    for (const std::string& address : {url, std::string("file:///dev/null"), std::string()}) {
        const Handle download = start(address);
        EXPECT_THAT(results, IsEmpty());
        runToTheEnd();
        EXPECT_THAT(results, ElementsAre("(failed)")) << address;
    }
}

TEST_F(NetworkTest, CancellingHangsUpEvenFromItsOwnProgress) {
    Handle download;
    // The callback drops the handle of the very download that called it. `download` is already
    // filled by then, because progress comes in a later event than the call that returns the
    // handle.
    download = network.download({url, sizeLimit, [&](auto, auto) { download.reset(); },
                                 [](auto) { ADD_FAILURE() << "it was cancelled"; }});
    const Descriptor connection = answer("200 OK\r\nContent-Length: 10\r\n\r\n0123");
    // The test still holds its own end open, so an empty read means that the client hung up.
    EXPECT_EQ(receive(connection), "");
    EXPECT_FALSE(scheduler.nextDue());
}

} // namespace
} // namespace pellorin
