/*
 * Serves files over HTTP on the loopback interface, without threads and with sockets that do not
 * block. Work is done only inside serve: it accepts waiting connections, reads requests and sends
 * as much of each answer as stallAt allows. Answers come from files, and each requested name is
 * added to requests.
 */
#include "tests/support/loopback_server.h"

#include "platform/core/split.h"

#include <fmt/format.h>
#include <netinet/in.h>

#include <array>

namespace pellorin {

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Keeps an HTTP client that honours this variable from sending loopback requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one and getsockname reports it.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_.number(), generic, size) != 0 || listen(listener_.number(), 16) != 0 ||
        getsockname(listener_.number(), generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    address_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
}

void LoopbackServer::serve() {
    while (Descriptor socket{accept4(listener_.number(), nullptr, nullptr, SOCK_NONBLOCK)})
        connections_.push_back({std::move(socket)});
    for (Connection& connection : connections_)
        receive(connection);
    connections_.remove_if([this](Connection& connection) { return send(connection); });
}

void LoopbackServer::receive(Connection& connection) {
    // Zeroed and filled to at most 4095 bytes, so the text always ends in a zero for the append
    // below.
    std::array<char, 4096> buffer{};
    if (recv(connection.socket.number(), buffer.data(), buffer.size() - 1, 0) <= 0)
        return;
    connection.request += buffer.data();
    // A request may come in pieces; the blank line marks its end.
    if (!connection.request.ends_with("\r\n\r\n"))
        return;

    // From "GET /Game11.so HTTP/1.1" this takes Game11.so.
    const auto file = files.find(requests.emplace_back(split(connection.request, " /?").at(1)));
    connection.answer = file == files.end()
                            ? "HTTP/1.0 404 Not Found\r\n\r\n"
                            : fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                          file->second.size(), asText(file->second));
}

bool LoopbackServer::send(Connection& connection) const {
    auto& [socket, request, answer, sent] = connection;
    // Worked out anew at each call, so raising stallAt resumes the answer. At 0.5, 1000 bytes stop
    // at 500.
    const auto end = static_cast<std::size_t>(static_cast<double>(answer.size()) * stallAt);
    if (sent >= end)
        return false;
    // MSG_NOSIGNAL turns a closed connection into an error instead of a signal that would end the
    // tests.
    const ssize_t count = ::send(socket.number(), &answer[sent], end - sent, MSG_NOSIGNAL);
    // EAGAIN means a full buffer, so the connection stays for the next call; other errors drop it.
    if (count < 0)
        return errno != EAGAIN;
    sent += count;
    return sent == answer.size();
}

} // namespace pellorin
