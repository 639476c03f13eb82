/*
 * Implements SocketCalls on Winsock. Every call that may come first starts Winsock, sockets are
 * made non-blocking after creation, and Winsock errors are folded into the same return codes as on
 * POSIX. Waiting uses select so that a failed connect is seen.
 */
#include "SocketCalls.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <QString>

namespace SocketCalls {

namespace {
// Winsock is started once per process, by the first exchange, and left
// running: the process's end releases it.
void StartWinsock() {
    // A function-local static is initialized once even when several threads arrive together, so
    // WSAStartup runs a single time.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    Q_UNUSED(started);
}

SOCKET Native(THandle socket) {
    return SOCKET(socket);
}

qint64 Outcome(int result) {
    if (result != SOCKET_ERROR)
        return result;
    const int error = ::WSAGetLastError();
    // WSAEINTR is treated like would-block, so the caller waits and tries again.
    return error == WSAEWOULDBLOCK || error == WSAEINTR ? -1 : -2;
}
} // namespace

std::vector<TAddress> Resolve(const QByteArray& host, int port, std::string& error) {
    StartWinsock();
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (const int failed = ::getaddrinfo(host.constData(), service.constData(), &hints, &found)) {
        // On Windows, getaddrinfo returns a Winsock error number, so the system's message for that
        // number is used.
        error = ErrorText(failed);
        return {};
    }
    std::vector<TAddress> addresses;
    for (const addrinfo* address = found; address; address = address->ai_next)
        addresses.push_back({address->ai_family, address->ai_socktype, address->ai_protocol,
                             QByteArray(reinterpret_cast<const char*>(address->ai_addr),
                                        qsizetype(address->ai_addrlen))});
    ::freeaddrinfo(found);
    return addresses;
}

THandle Open(const TAddress& address) {
    StartWinsock();
    const SOCKET socket = ::WSASocketW(address.Family, address.Type, address.Protocol, nullptr, 0,
                                       WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET)
        return NoSocket;
    u_long nonBlocking = 1;
    // FIONBIO with 1 makes the socket non-blocking. A socket that cannot be switched is closed
    // rather than returned half set up.
    if (::ioctlsocket(socket, FIONBIO, &nonBlocking) != 0) {
        ::closesocket(socket);
        return NoSocket;
    }
    return THandle(socket);
}

void Close(THandle socket) {
    ::closesocket(Native(socket));
}

TState StartConnect(THandle socket, const TAddress& address) {
    if (::connect(Native(socket), reinterpret_cast<const sockaddr*>(address.Bytes.constData()),
                  int(address.Bytes.size())) == 0)
        return TState::Done;
    // WSAEWOULDBLOCK is how Winsock says a non-blocking connect is under way.
    return ::WSAGetLastError() == WSAEWOULDBLOCK ? TState::Pending : TState::Failed;
}

int ConnectError(THandle socket) {
    int error = 0;
    int length = sizeof error;
    ::getsockopt(Native(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length);
    return error;
}

qint64 Send(THandle socket, const char* data, qint64 size) {
    // The length is clamped to INT_MAX for the int parameter. A partial send is fine because
    // TConnection::Send loops over whatever is left.
    return Outcome(::send(Native(socket), data, int(qMin<qint64>(size, INT_MAX)), 0));
}

qint64 Receive(THandle socket, char* data, qint64 size) {
    return Outcome(::recv(Native(socket), data, int(qMin<qint64>(size, INT_MAX)), 0));
}

int Wait(THandle socket, bool forWriting, int milliseconds) {
    // select, not WSAPoll: WSAPoll does not report a refused connect.
    fd_set watched;
    FD_ZERO(&watched);
    FD_SET(Native(socket), &watched);
    fd_set failed;
    FD_ZERO(&failed);
    FD_SET(Native(socket), &failed);
    // The milliseconds are split into seconds and microseconds: 1500 gives {1, 500000} and 20
    // gives {0, 20000}.
    timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
    // Winsock ignores the first argument. When writing, the exception set is watched too, since
    // that is where a refused connect is reported.
    const int ready = ::select(0, forWriting ? nullptr : &watched, forWriting ? &watched : nullptr,
                               forWriting ? &failed : nullptr, &wait);
    if (ready == SOCKET_ERROR)
        return ::WSAGetLastError() == WSAEINTR ? 0 : -1;
    return ready > 0 ? 1 : 0;
}

int LastError() {
    return ::WSAGetLastError();
}

std::string ErrorText(int error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return "Winsock error " + std::to_string(error);
    // trimmed drops the line break that system messages end with.
    const std::string words = QString::fromWCharArray(text, int(length)).trimmed().toStdString();
    ::LocalFree(text);
    return words;
}

} // namespace SocketCalls
