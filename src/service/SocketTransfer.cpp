/*
 * Carries one plain HTTP exchange over a raw socket, either directly or through an HTTP proxy.
 * SocketTransfer connects through TConnection and sends the whole request text. TAnswerReader then
 * takes the status line, headers and body from the connection's Buffer. Every wait runs through
 * TConnection::Wait in short steps, so the stop flag, deadline, connect time and low-speed rule
 * are checked at least once per PollStep.
 */
#include "SocketTransfer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include <QLoggingCategory>

#include "HttpError.h"
#include "HttpUrl.h"
#include "SocketCalls.h"

namespace {
Q_LOGGING_CATEGORY(lcSocket, "quorbel.http", QtWarningMsg)

using TClock = std::chrono::steady_clock;

// How long one wait for the socket lasts, so the stop flag is seen promptly.
constexpr auto PollStep = std::chrono::milliseconds(20);
// A status line or header line longer than this is no answer worth reading.
constexpr qsizetype LineCap = 64 * 1024;
// Bounds the sum of header line lengths, not counting the status line or the line ends.
constexpr qsizetype HeaderCap = 256 * 1024;

[[noreturn]] void ThrowTransport(const std::string& what) {
    throw THttpError(THttpErrorKind::Transport, 0, what);
}

[[noreturn]] void ThrowTooLarge() {
    throw THttpError(THttpErrorKind::TooLarge, 0, "reply body too large");
}

// Uses the Basic scheme, base64 of user:password: user "a" and password "b" give "Basic YTpi".
QByteArray BasicCredentials(const QByteArray& user, const QByteArray& password) {
    return "Basic " + (user + ':' + password).toBase64();
}

// The socket of one exchange, with the clocks that bound it: the stop flag,
// the deadline of the whole exchange and the low-speed rule (less than one
// byte a second over the low-speed time ends it).
class TConnection final {
public:
    // The deadline and the first low-speed window start here, so resolving counts too. The request
    // is held by reference and must outlive the connection.
    explicit TConnection(const THttpRequest& request)
        : Request(request), Started(TClock::now()), WindowStart(Started) {}
    ~TConnection() {
        if (Socket != SocketCalls::NoSocket)
            SocketCalls::Close(Socket);
    }
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    void Connect(const QByteArray& host, int port);
    void Send(QByteArrayView bytes);
    // Appends what arrives to Buffer; false at the end of the connection.
    bool Receive();

    // Holds bytes received but not yet consumed. Anything past a line or a chunk stays here for
    // the next read.
    QByteArray Buffer;

private:
    // Throws when the exchange must end: stopped, or past its deadline.
    void CheckEnd() const;
    // Waits until the socket is ready for events or the step ends; throws
    // when the exchange must end. until: an earlier end for this wait.
    bool Wait(bool forWriting, TClock::time_point until);
    void Count(qsizetype bytes);

    const THttpRequest& Request;
    const TClock::time_point Started;
    // Marks the start of the current low-speed window and the bytes sent or received in it; Wait
    // resets both when a window ends.
    TClock::time_point WindowStart;
    qsizetype WindowBytes = 0;
    SocketCalls::THandle Socket = SocketCalls::NoSocket;
};

void TConnection::CheckEnd() const {
    if (Request.StopFlag && Request.StopFlag->load())
        throw THttpError(THttpErrorKind::Stopped, 0, "stopped");
    if (TClock::now() - Started >= Request.Timeouts.Deadline)
        ThrowTransport("the exchange took longer than its deadline");
}

bool TConnection::Wait(bool forWriting, TClock::time_point until) {
    CheckEnd();
    const TClock::time_point now = TClock::now();
    // Only Connect passes a real until. Send and Receive pass the largest time point, so for them
    // only the deadline and the low-speed rule apply.
    if (now >= until)
        ThrowTransport("no connection within the connect time");
    if (now - WindowStart >= Request.Timeouts.LowSpeed) {
        // The window's byte count is compared with LowSpeed's tick count, so a window of N ticks
        // must carry at least N bytes.
        if (WindowBytes < Request.Timeouts.LowSpeed.count())
            ThrowTransport("the transfer fell below one byte a second");
        WindowStart = now;
        WindowBytes = 0;
    }
    // Waits PollStep or the time left until until, whichever is shorter, rounded up so that 0.4 ms
    // becomes a 1 ms wait.
    const auto step = std::min<TClock::duration>(PollStep, until - now);
    const int ready = SocketCalls::Wait(
        Socket, forWriting, int(std::chrono::ceil<std::chrono::milliseconds>(step).count()));
    if (ready < 0)
        ThrowTransport("wait: " + SocketCalls::ErrorText(SocketCalls::LastError()));
    return ready > 0;
}

void TConnection::Count(qsizetype bytes) {
    WindowBytes += bytes;
}

void TConnection::Connect(const QByteArray& host, int port) {
    std::string lastError = "no address";
    const std::vector<SocketCalls::TAddress> addresses =
        SocketCalls::Resolve(host, port, lastError);
    if (addresses.empty())
        ThrowTransport("cannot resolve " + host.toStdString() + ": " + lastError);
    // One connect time covers all addresses together; once it runs out, any later pending attempt
    // fails at its first wait.
    const TClock::time_point until = TClock::now() + Request.Timeouts.Connect;
    for (const SocketCalls::TAddress& address : addresses) {
        const SocketCalls::THandle socket = SocketCalls::Open(address);
        if (socket == SocketCalls::NoSocket)
            continue;
        Socket = socket;
        try {
            const SocketCalls::TState state = SocketCalls::StartConnect(socket, address);
            if (state == SocketCalls::TState::Failed)
                ThrowTransport(SocketCalls::ErrorText(SocketCalls::LastError()));
            if (state == SocketCalls::TState::Pending) {
                // Each false is one step without an answer. Wait throws when the connect time, the
                // deadline or the stop flag ends the attempt.
                while (!Wait(true, until)) {
                }
            }
            // A writable socket is not necessarily connected; SO_ERROR tells whether the attempt
            // succeeded.
            if (const int error = SocketCalls::ConnectError(socket))
                ThrowTransport(SocketCalls::ErrorText(error));
            return;
        } catch (const THttpError& failure) {
            SocketCalls::Close(socket);
            Socket = SocketCalls::NoSocket;
            // Stopped ends the whole exchange. A Transport failure, including a connect timeout,
            // moves on to the next address.
            if (failure.Kind != THttpErrorKind::Transport)
                throw;
            lastError = failure.what();
        }
    }
    ThrowTransport("cannot connect to " + host.toStdString() + ": " + lastError);
}

void TConnection::Send(QByteArrayView bytes) {
    const TClock::time_point never = TClock::time_point::max();
    while (!bytes.isEmpty()) {
        const qint64 sent = SocketCalls::Send(Socket, bytes.data(), bytes.size());
        if (sent > 0) {
            Count(sent);
            bytes = bytes.sliced(sent);
        } else if (sent == -2) {
            ThrowTransport("send: " + SocketCalls::ErrorText(SocketCalls::LastError()));
        } else {
            // A result of -1 means the send buffer is full or a signal came, so the loop waits
            // until the socket is writable and tries again.
            Wait(true, never);
        }
    }
}

bool TConnection::Receive() {
    const TClock::time_point never = TClock::time_point::max();
    char chunk[16 * 1024];
    for (;;) {
        // A server that never stops sending is bounded too, not only one
        // that makes the reader wait.
        CheckEnd();
        const qint64 got = SocketCalls::Receive(Socket, chunk, sizeof chunk);
        if (got > 0) {
            Count(got);
            // Returns after one chunk of at most 16 KiB; callers loop until they have what they
            // need.
            Buffer.append(chunk, got);
            return true;
        }
        if (got == 0)
            return false;
        if (got == -2)
            ThrowTransport("recv: " + SocketCalls::ErrorText(SocketCalls::LastError()));
        Wait(false, never);
    }
}

// The answer as it is read off the connection.
class TAnswerReader final {
public:
    explicit TAnswerReader(TConnection& connection) : Connection(connection) {}

    // One line without its CR LF; a connection that ends first fails.
    QByteArray Line() {
        qsizetype end;
        // Scanned remembers how far the buffer was searched, so each new chunk is searched from
        // there rather than from the start.
        while ((end = Connection.Buffer.indexOf('\n', Scanned)) < 0) {
            Scanned = Connection.Buffer.size();
            // A line can still be accepted up to one chunk past LineCap when its end arrives in
            // that chunk.
            if (Scanned > LineCap)
                ThrowTransport("a line of the answer is too long");
            if (!Connection.Receive())
                ThrowTransport("the connection ended inside the answer's header");
        }
        // For example, a buffer "HTTP/1.1 200 OK\r\nX" gives end 15 and the line "HTTP/1.1 200 OK"
        // once the CR is chopped, and "X" stays buffered.
        QByteArray line = Connection.Buffer.first(end);
        Connection.Buffer.remove(0, end + 1);
        Scanned = 0;
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    }

    // Exactly count bytes appended to body; a connection that ends first fails.
    void Exactly(qsizetype count, QByteArray& body) {
        while (Connection.Buffer.size() < count) {
            if (!Connection.Receive())
                ThrowTransport("the connection ended inside the body");
        }
        // Only count bytes are taken; what follows them, such as a chunk's closing CR LF, stays
        // buffered.
        body.append(Connection.Buffer.first(count));
        Connection.Buffer.remove(0, count);
    }

    // Everything up to the end of the connection, at most cap bytes.
    void ToEnd(qsizetype cap, QByteArray& body) {
        do {
            // The check runs before bytes already buffered behind the header are appended, and
            // also before each later chunk.
            if (body.size() + Connection.Buffer.size() > cap)
                ThrowTooLarge();
            body.append(Connection.Buffer);
            Connection.Buffer.clear();
        } while (Connection.Receive());
    }

private:
    TConnection& Connection;
    qsizetype Scanned = 0;
};

// Length is empty when no Content-Length came; if several came, the last one wins.
struct THead {
    long Status = 0;
    QByteArray Location;
    std::optional<qsizetype> Length;
    bool Chunked = false;
};

// More interim answers than any server sends before its real one.
constexpr int InterimCap = 5;

THead ReadHead(TAnswerReader& reader) {
    for (int interim = 0;; ++interim) {
        // interim starts at 0, so at most six status lines are read: five interim answers and then
        // the final one.
        if (interim > InterimCap)
            ThrowTransport("the answer is nothing but interim answers");
        const QByteArray statusLine = reader.Line();
        const QList<QByteArray> parts = statusLine.split(' ');
        bool ok = false;
        THead head;
        // "HTTP/1.1 404 Not Found" splits into parts whose second is "404". A line not starting
        // with HTTP/ leaves ok false.
        head.Status = parts.size() >= 2 && parts[0].startsWith("HTTP/") ? parts[1].toLong(&ok) : 0;
        if (!ok || head.Status < 100 || head.Status > 999)
            ThrowTransport("the answer has no status line");
        qsizetype headerBytes = 0;
        for (QByteArray line = reader.Line(); !line.isEmpty(); line = reader.Line()) {
            headerBytes += line.size();
            if (headerBytes > HeaderCap)
                ThrowTransport("the answer's header is too large");
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.first(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "location") {
                head.Location = value;
            } else if (name == "content-length") {
                const qlonglong length = value.toLongLong(&ok);
                if (!ok || length < 0)
                    ThrowTransport("the answer's length is not a number");
                head.Length = length;
            } else if (name == "transfer-encoding") {
                // Any coding list that names chunked counts, and chunked then takes precedence
                // over Content-Length.
                head.Chunked = value.toLower().contains("chunked");
            }
        }
        // An interim answer (100 Continue and the like) is followed by the real one.
        if (head.Status >= 200)
            return head;
    }
}

void ReadChunked(TAnswerReader& reader, qsizetype cap, QByteArray& body) {
    for (;;) {
        QByteArray sizeLine = reader.Line();
        // Chunk extensions after ';' are dropped before the hex size is read, so "1a;name=x" gives
        // 26.
        if (const qsizetype extension = sizeLine.indexOf(';'); extension >= 0)
            sizeLine.truncate(extension);
        bool ok = false;
        const qlonglong size = sizeLine.trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0)
            ThrowTransport("a chunk of the answer has no size");
        if (size == 0)
            break;
        // Written as a subtraction so that a huge size cannot overflow a sum with body.size().
        if (size > cap - body.size())
            ThrowTooLarge();
        reader.Exactly(size, body);
        // The data must be followed directly by an empty line, which is the CR LF that closes the
        // chunk.
        if (!reader.Line().isEmpty())
            ThrowTransport("a chunk of the answer does not end where its size says");
    }
    // Trailer lines up to the empty one.
    while (!reader.Line().isEmpty()) {
    }
}

QByteArray RequestText(const THttpRequest& request, const THttpUrl& url, bool proxied) {
    static constexpr const char* Methods[] = {"GET", "HEAD", "POST"};
    QByteArray text = Methods[int(request.Method)];
    // Through a proxy, the request line carries the absolute address; a direct request carries
    // only the target.
    text += ' ' + (proxied ? url.Absolute() : url.Target) +
            (request.Http10 ? " HTTP/1.0\r\n" : " HTTP/1.1\r\n");
    text += "Host: " + url.HostHeader + "\r\n";
    // Proxy credentials are sent only through a proxy with a user set. Server credentials are sent
    // whenever Authenticate is set, without waiting for a challenge.
    if (proxied && !request.Proxy.User.isEmpty())
        text +=
            "Proxy-Authorization: " + BasicCredentials(request.Proxy.User, request.Proxy.Password) +
            "\r\n";
    if (request.Authenticate)
        text += "Authorization: " + BasicCredentials(request.User, request.Password) + "\r\n";
    if (!request.UserAgent.isEmpty())
        text += "User-Agent: " + request.UserAgent + "\r\n";
    text += "Accept: */*\r\n";
    if (proxied)
        text += "Proxy-Connection: Keep-Alive\r\n";
    for (const QByteArray& line : request.Headers)
        text += line + "\r\n";
    if (request.Method == THttpMethod::Post) {
        text += "Content-Length: " + QByteArray::number(request.Body.size()) + "\r\n";
        text += "Content-Type: application/x-www-form-urlencoded\r\n";
    }
    text += "\r\n";
    return text + request.Body;
}

// The proxy's host and port; the host may be written as an http:// address.
std::pair<QByteArray, int> ProxyAddress(const THttpProxy& proxy) {
    QByteArray host = proxy.Host;
    if (IsHttpScheme(host))
        host = host.mid(7);
    while (host.endsWith('/'))
        host.chop(1);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    return {host, proxy.Port};
}

} // namespace

bool IsPlainHttp(const THttpRequest& request) {
    // True for an http address sent directly, or through a proxy given as a bare host or as an
    // http address. A proxy with any other scheme makes it false.
    return IsHttpScheme(request.Url) &&
           (request.Proxy.Host.isEmpty() || !request.Proxy.Host.contains("://") ||
            IsHttpScheme(request.Proxy.Host));
}

THttpResponse SocketTransfer(const THttpRequest& request) {
    const std::optional<THttpUrl> url = ParseHttpUrl(request.Url);
    if (!url) {
        qCDebug(lcSocket) << request.Url << "is no address to send";
        ThrowTransport("the address cannot be sent");
    }
    const bool proxied = !request.Proxy.Host.isEmpty();
    TConnection connection(request);
    if (proxied) {
        const auto [host, port] = ProxyAddress(request.Proxy);
        connection.Connect(host, port);
    } else {
        connection.Connect(url->Host, url->Port);
    }
    connection.Send(RequestText(request, *url, proxied));

    TAnswerReader reader(connection);
    const THead head = ReadHead(reader);
    THttpResponse response{head.Status, {}, head.Location};
    const bool bodyless =
        request.Method == THttpMethod::Head || head.Status == 204 || head.Status == 304;
    // A declared length over the cap fails before the body comes; a HEAD
    // answer announces the length of a body it never sends.
    if (!bodyless && head.Length && *head.Length > request.BodyCap)
        ThrowTooLarge();
    // ReadHead returns only final answers, so this covers 3xx and above. The thrown error carries
    // Location for redirects.
    if (head.Status < 200 || head.Status > 299) {
        qCDebug(lcSocket) << request.Url << "status" << head.Status;
        throw THttpError(THttpErrorKind::Status, head.Status,
                         "HTTP status " + std::to_string(head.Status), head.Location);
    }
    if (bodyless)
        return response;
    // The declared length was already checked against the cap, so Exactly needs no cap. Without a
    // length, the body is read to the connection's end under the cap.
    if (head.Chunked)
        ReadChunked(reader, request.BodyCap, response.Body);
    else if (head.Length)
        reader.Exactly(*head.Length, response.Body);
    else
        reader.ToEnd(request.BodyCap, response.Body);
    return response;
}
