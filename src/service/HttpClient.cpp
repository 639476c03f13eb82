/*
 * Fills a copy of the stored settings with each call's method, address and body. It then hands
 * that request to SocketTransfer when IsPlainHttp says so, and to SecureTransfer otherwise.
 */
#include "HttpClient.h"

#include "SecureTransfer.h"
#include "SocketTransfer.h"

void THttpClient::SetBasicAuth(const QByteArray& user, const QByteArray& password) {
    Setup.Authenticate = true;
    Setup.User = user;
    Setup.Password = password;
}

THttpResponse THttpClient::Get(const QByteArray& url) const {
    return Perform(THttpMethod::Get, url, {});
}

THttpResponse THttpClient::Head(const QByteArray& url) const {
    return Perform(THttpMethod::Head, url, {});
}

THttpResponse THttpClient::PostForm(const QByteArray& url, const QByteArray& body) const {
    return Perform(THttpMethod::Post, url, body);
}

THttpResponse THttpClient::Perform(THttpMethod method, const QByteArray& url,
                                   const QByteArray& body) const {
    // A stop that was already requested throws before any copy is made or any connection opened.
    if (Setup.StopFlag && Setup.StopFlag->load())
        throw THttpError(THttpErrorKind::Stopped, 0, "stopped");
    // Copied, so the const client's settings stay unchanged and can serve later calls.
    THttpRequest request = Setup;
    request.Method = method;
    request.Url = url;
    request.Body = body;
    return IsPlainHttp(request) ? SocketTransfer(request) : SecureTransfer(request);
}
