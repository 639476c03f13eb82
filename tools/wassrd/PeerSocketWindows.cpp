#include "PeerSocket.h"

#include <winsock2.h>
#include <ws2tcpip.h>

namespace {

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return -1;
}

// Socket handles are kernel handles, small multiples of four; the service
// holds few, so the search ends long before this.
constexpr SOCKET LastHandle = 1 << 16;

} // namespace

TPeerSocket::TPeerSocket(int localPort, int remotePort) {
    // A TCP connection is unique by its ports on loopback, and it stays open while
    // its handler runs, so the handle found here cannot be reused under us.
    for (SOCKET handle = 4; handle < LastHandle; handle += 4) {
        sockaddr_storage local{};
        sockaddr_storage remote{};
        int localSize = sizeof local;
        int remoteSize = sizeof remote;
        if (getsockname(handle, reinterpret_cast<sockaddr*>(&local), &localSize) == 0 &&
            getpeername(handle, reinterpret_cast<sockaddr*>(&remote), &remoteSize) == 0 &&
            PortOf(local) == localPort && PortOf(remote) == remotePort) {
            Fd = qintptr(handle);
            return;
        }
    }
}

bool TPeerSocket::Closed() const {
    if (Fd < 0)
        return false;
    const auto socket = SOCKET(Fd);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(socket, &readable);
    timeval now{0, 0};
    if (select(0, &readable, nullptr, nullptr, &now) <= 0)
        return false;
    char byte = 0;
    // Readable with nothing to read means the client closed its side.
    const int got = recv(socket, &byte, 1, MSG_PEEK);
    return got == 0 || (got == SOCKET_ERROR && WSAGetLastError() != WSAEWOULDBLOCK);
}

void TPeerSocket::Drop() const {
    // Shut down, not closed: the server still owns the handle and closes it.
    if (Fd >= 0)
        shutdown(SOCKET(Fd), SD_BOTH);
}
