/*
 * Implements SocketCalls on POSIX: each call maps straight onto the system call and folds errno
 * into the shared return codes, so the transport sees the same values as on Windows.
 */
#include "SocketCalls.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace SocketCalls {

std::vector<TAddress> Resolve(const QByteArray& host, int port, std::string& error) {
    addrinfo hints{};
    // AF_UNSPEC asks for IPv4 and IPv6 addresses alike, in the resolver's order, which
    // TConnection::Connect then tries in turn.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (const int failed = ::getaddrinfo(host.constData(), service.constData(), &hints, &found)) {
        error = ::gai_strerror(failed);
        return {};
    }
    std::vector<TAddress> addresses;
    // Each sockaddr is copied into the address's bytes because the list is freed before returning.
    for (const addrinfo* address = found; address; address = address->ai_next)
        addresses.push_back({address->ai_family, address->ai_socktype, address->ai_protocol,
                             QByteArray(reinterpret_cast<const char*>(address->ai_addr),
                                        qsizetype(address->ai_addrlen))});
    ::freeaddrinfo(found);
    return addresses;
}

THandle Open(const TAddress& address) {
    const int fd =
        ::socket(address.Family, address.Type | SOCK_NONBLOCK | SOCK_CLOEXEC, address.Protocol);
    return fd < 0 ? NoSocket : fd;
}

void Close(THandle socket) {
    ::close(int(socket));
}

TState StartConnect(THandle socket, const TAddress& address) {
    if (::connect(int(socket), reinterpret_cast<const sockaddr*>(address.Bytes.constData()),
                  socklen_t(address.Bytes.size())) == 0)
        return TState::Done;
    return errno == EINPROGRESS ? TState::Pending : TState::Failed;
}

int ConnectError(THandle socket) {
    int error = 0;
    socklen_t length = sizeof error;
    ::getsockopt(int(socket), SOL_SOCKET, SO_ERROR, &error, &length);
    return error;
}

namespace {
qint64 Outcome(ssize_t result) {
    if (result >= 0)
        return result;
    // EINTR is folded into "try again" along with would-block, so a signal does not end the
    // exchange.
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? -1 : -2;
}
} // namespace

qint64 Send(THandle socket, const char* data, qint64 size) {
    // A peer that closed must not end the program with SIGPIPE.
    return Outcome(::send(int(socket), data, size_t(size), MSG_NOSIGNAL));
}

qint64 Receive(THandle socket, char* data, qint64 size) {
    return Outcome(::recv(int(socket), data, size_t(size), 0));
}

int Wait(THandle socket, bool forWriting, int milliseconds) {
    pollfd watched{int(socket), short(forWriting ? POLLOUT : POLLIN), 0};
    // poll reports POLLERR and POLLHUP without being asked, which is how a refused connect shows
    // up as ready.
    const int ready = ::poll(&watched, 1, milliseconds);
    if (ready < 0)
        return errno == EINTR ? 0 : -1;
    return ready > 0 ? 1 : 0;
}

int LastError() {
    return errno;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

} // namespace SocketCalls
