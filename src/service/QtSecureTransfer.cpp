#include "SecureTransfer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <QEventLoop>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "HttpError.h"

namespace {
Q_LOGGING_CATEGORY(lcHttp, "quorbel.http", QtWarningMsg)

using TClock = std::chrono::steady_clock;

// How often the clocks and the stop flag are looked at while the reply runs.
constexpr int CheckMilliseconds = 20;

// The proxy as Qt takes it: a host without scheme or brackets, no proxy at
// all (not even the system's) when none is set.
QNetworkProxy ProxyOf(const THttpProxy& proxy) {
    if (proxy.Host.isEmpty())
        return QNetworkProxy::NoProxy;
    QByteArray host = proxy.Host;
    if (const qsizetype scheme = host.indexOf("://"); scheme >= 0)
        host = host.mid(scheme + 3);
    while (host.endsWith('/'))
        host.chop(1);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromLatin1(host), quint16(proxy.Port),
                         QString::fromUtf8(proxy.User), QString::fromUtf8(proxy.Password));
}

QNetworkRequest RequestOf(const THttpRequest& request, const QUrl& url) {
    QNetworkRequest out(url);
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::ManualRedirectPolicy);
    out.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    out.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    out.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Sent with the first request, not after a challenge.
    if (request.Authenticate)
        out.setRawHeader("Authorization",
                         "Basic " + (request.User + ':' + request.Password).toBase64());
    if (!request.UserAgent.isEmpty())
        out.setRawHeader("User-Agent", request.UserAgent);
    out.setRawHeader("Accept", "*/*");
    for (const QByteArray& line : request.Headers) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            out.setRawHeader(line.first(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    if (request.Method == THttpMethod::Post)
        out.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    return out;
}

// One reply followed to its end on the calling thread's own event loop, with
// the clocks that bound it: the stop flag, the connect time, the deadline of
// the whole exchange and the low-speed rule.
class TReplyWatch final {
public:
    TReplyWatch(const THttpRequest& request, QNetworkReply& reply)
        : Request(request), Reply(reply), Started(TClock::now()), WindowStart(Started) {}

    // Runs the loop until the reply ends or one of the rules ends it; throws
    // for the rules and for a body over the cap.
    QByteArray Run();

private:
    void Check();
    void Read();
    void End(THttpError failure);

    const THttpRequest& Request;
    QNetworkReply& Reply;
    QEventLoop Loop;
    const TClock::time_point Started;
    TClock::time_point WindowStart;
    qint64 WindowBytes = 0;
    qint64 Sent = 0; // of the body, as last reported
    bool Connected = false;
    QByteArray Body;
    std::optional<THttpError> Failure;
};

void TReplyWatch::End(THttpError failure) {
    if (Failure)
        return;
    Failure = std::move(failure);
    Reply.abort();
    Loop.quit();
}

void TReplyWatch::Check() {
    if (Request.StopFlag && Request.StopFlag->load())
        return End(THttpError(THttpErrorKind::Stopped, 0, "stopped"));
    const TClock::time_point now = TClock::now();
    if (now - Started >= Request.Timeouts.Deadline)
        return End(
            THttpError(THttpErrorKind::Transport, 0, "the exchange took longer than its deadline"));
    if (!Connected && now - Started >= Request.Timeouts.Connect)
        return End(
            THttpError(THttpErrorKind::Transport, 0, "no connection within the connect time"));
    if (now - WindowStart >= Request.Timeouts.LowSpeed) {
        if (WindowBytes < Request.Timeouts.LowSpeed.count())
            return End(THttpError(THttpErrorKind::Transport, 0,
                                  "the transfer fell below one byte a second"));
        WindowStart = now;
        WindowBytes = 0;
    }
}

void TReplyWatch::Read() {
    const QByteArray chunk = Reply.readAll();
    WindowBytes += chunk.size();
    if (chunk.size() > Request.BodyCap - Body.size())
        return End(THttpError(THttpErrorKind::TooLarge, 0, "reply body too large"));
    Body.append(chunk);
}

QByteArray TReplyWatch::Run() {
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [this] { Check(); });
    clock.start(CheckMilliseconds);
    QObject::connect(&Reply, &QNetworkReply::requestSent, [this] { Connected = true; });
    QObject::connect(&Reply, &QNetworkReply::uploadProgress, [this](qint64 sent, qint64) {
        WindowBytes += sent - Sent;
        Sent = sent;
    });
    QObject::connect(&Reply, &QNetworkReply::metaDataChanged, [this] {
        Connected = true;
        // A declared length over the cap fails before the body comes; a HEAD
        // answer announces the length of a body it never sends.
        const qint64 length = Reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (Request.Method != THttpMethod::Head && length > Request.BodyCap)
            End(THttpError(THttpErrorKind::TooLarge, 0, "reply body too large"));
    });
    QObject::connect(&Reply, &QNetworkReply::readyRead, [this] { Read(); });
    QObject::connect(&Reply, &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    if (!Reply.isFinished())
        Loop.exec();
    if (!Failure)
        Read();
    if (Failure)
        throw *Failure;
    return Body;
}

} // namespace

THttpResponse SecureTransfer(const THttpRequest& request) {
    // Addresses come from replies (icons, short URLs): only http and https go out.
    const QUrl url = QUrl::fromEncoded(request.Url, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        qCDebug(lcHttp) << request.Url << "is no address to send";
        throw THttpError(THttpErrorKind::Transport, 0, "the address cannot be sent");
    }
    // The manager and the reply belong to this worker thread and end with the call.
    QNetworkAccessManager manager;
    manager.setProxy(ProxyOf(request.Proxy));
    manager.setAutoDeleteReplies(false);
    const QNetworkRequest netRequest = RequestOf(request, url);
    std::unique_ptr<QNetworkReply> reply;
    switch (request.Method) {
    case THttpMethod::Get:
        reply.reset(manager.get(netRequest));
        break;
    case THttpMethod::Head:
        reply.reset(manager.head(netRequest));
        break;
    case THttpMethod::Post:
        reply.reset(manager.post(netRequest, request.Body));
        break;
    }
    TReplyWatch watch(request, *reply);
    QByteArray body = watch.Run();

    const QVariant statusValue = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusValue.isValid()) {
        qCDebug(lcHttp) << request.Url << reply->errorString();
        throw THttpError(THttpErrorKind::Transport, 0, reply->errorString().toStdString());
    }
    const long status = statusValue.toInt();
    const QByteArray location = reply->rawHeader("Location");
    if (status < 200 || status > 299) {
        qCDebug(lcHttp) << request.Url << "status" << status;
        throw THttpError(THttpErrorKind::Status, status, "HTTP status " + std::to_string(status),
                         location);
    }
    return {status, std::move(body), location};
}

void SecureTransferCleanup() {}
