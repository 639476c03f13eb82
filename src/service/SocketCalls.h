#pragma once

#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

// The few socket calls the transport makes, spelled the same on every
// platform: POSIX sockets on Linux, Winsock on Windows. Every socket is
// non-blocking; calls that would block say so instead of waiting.
namespace SocketCalls {

using THandle = qintptr;
inline constexpr THandle NoSocket = -1;

// One address a host name resolved to, as connect() takes it.
struct TAddress {
    int Family = 0;
    int Type = 0;
    int Protocol = 0;
    QByteArray Bytes; // the sockaddr
};

// The host's addresses for the port; empty with error set when it has none.
std::vector<TAddress> Resolve(const QByteArray& host, int port, std::string& error);
// A non-blocking socket for the address that child processes do not inherit;
// NoSocket on failure.
THandle Open(const TAddress& address);
void Close(THandle socket);

enum class TState { Done, Pending, Failed };
// Starts connecting; Pending until WaitWritable says the attempt ended, then
// ConnectError tells how.
TState StartConnect(THandle socket, const TAddress& address);
// 0 once connected, else the error of the attempt.
int ConnectError(THandle socket);

// Bytes sent or received (0 received: the peer closed); -1 when the call
// would block or was interrupted (try again after a wait); -2 on an error.
qint64 Send(THandle socket, const char* data, qint64 size);
qint64 Receive(THandle socket, char* data, qint64 size);

// Waits at most milliseconds for the socket to become readable or writable
// (a connect attempt that failed counts as writable): 1 when it did, 0 when
// the time ran out or a signal came first, -1 when the wait failed.
int Wait(THandle socket, bool forWriting, int milliseconds);

// The last error of a call on this thread, and an error number in words.
int LastError();
std::string ErrorText(int error);

} // namespace SocketCalls
