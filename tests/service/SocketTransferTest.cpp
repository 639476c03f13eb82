/*
 * Tests the HTTP client that writes to the socket itself, against a raw local server that records
 * the exact request bytes and answers with a fixed byte string. TRawServer runs its accept, read
 * and write loop on its own thread and hands back its port through a promise before the test goes
 * on. The tests cover how a URL is split into host, port, Host line and target, how requests are
 * written with and without a proxy, and which answers give a body and which give a transport
 * error.
 */
#include <atomic>
#include <future>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "HttpClient.h"
#include "HttpUrl.h"

namespace {

// A server on 127.0.0.1 for one exchange, written byte by byte: it records
// the request as it arrived and answers with the given bytes, then closes;
// an endless one sends them again and again until the client goes.
class TRawServer final {
public:
    // The constructor blocks on the future until the port is known, which also keeps the reference
    // to listening valid for the thread.
    explicit TRawServer(std::string answer, bool endless = false)
        : Answer(std::move(answer)), Endless(endless) {
        std::promise<int> listening;
        std::future<int> port = listening.get_future();
        Thread = std::thread([this, &listening] { Serve(listening); });
        Port = port.get();
    }
    // Stop lets the accept loop end when no client ever connected; without it the join would wait
    // forever.
    ~TRawServer() {
        Stop = true;
        Thread.join();
    }

    QByteArray Url(const char* target = "/x") const {
        return "http://127.0.0.1:" + QByteArray::number(Port) + target;
    }
    int Port = 0;
    std::string Received;

private:
    // Blocking calls on a thread of its own, which owns the server.
    void Serve(std::promise<int>& listening) {
        QTcpServer listener;
        listener.listen(QHostAddress::LocalHost);
        listening.set_value(listener.serverPort());
        // Polls every 20 ms so a set Stop is noticed soon after no client came.
        while (!Stop && !listener.waitForNewConnection(StepMsecs)) {
        }
        const std::unique_ptr<QTcpSocket> connection(listener.nextPendingConnection());
        if (!connection)
            return;
        std::size_t bodyEnd = std::string::npos;
        // Reads until the head is complete and the body has arrived, or until 10 seconds pass with
        // no data.
        while (bodyEnd == std::string::npos || Received.size() < bodyEnd) {
            if (connection->bytesAvailable() == 0 && !connection->waitForReadyRead(ReadMsecs))
                break;
            Received += connection->readAll().toStdString();
            const std::size_t headEnd = Received.find("\r\n\r\n");
            // The end is worked out once, when the blank line first shows up: with the blank line
            // at 100 and "Content-Length: 3" before it, the request ends at 100 + 4 + 3 = 107.
            // Without that header the request ends right after the head.
            if (bodyEnd == std::string::npos && headEnd != std::string::npos) {
                const std::size_t length = Received.find("Content-Length: ");
                bodyEnd =
                    headEnd + 4 + (length < headEnd ? std::stoul(Received.substr(length + 16)) : 0);
            }
        }
        // A normal answer is written once; an endless one is written again for as long as each
        // write is flushed and the client is still connected.
        do {
            connection->write(Answer.data(), qint64(Answer.size()));
        } while (connection->waitForBytesWritten(ReadMsecs) && Endless &&
                 connection->state() == QAbstractSocket::ConnectedState);
        connection->disconnectFromHost();
        if (connection->state() != QAbstractSocket::UnconnectedState)
            connection->waitForDisconnected(ReadMsecs);
    }

    static constexpr int StepMsecs = 20;
    static constexpr int ReadMsecs = 10000;
    const std::string Answer;
    const bool Endless;
    std::atomic<bool> Stop = false;
    std::thread Thread;
};

TEST(HttpUrl, AnAddressBecomesHostPortHostLineAndTarget) {
    struct Case {
        const char* Url;
        const char* Host;
        int Port;
        const char* HostHeader;
        const char* Target;
    };
    // The scheme is matched without regard to case and port 80 is the default, and then left out
    // of the Host line. The fragment is dropped, an empty path becomes "/", and IPv6 brackets stay
    // only in the Host line.
    for (const Case& c : {
             Case{"http://wassr.jp/statuses/x.json?page=2", "wassr.jp", 80, "wassr.jp",
                  "/statuses/x.json?page=2"},
             Case{"HTTP://127.0.0.1:8080", "127.0.0.1", 8080, "127.0.0.1:8080", "/"},
             Case{"http://h:80/a#frag", "h", 80, "h", "/a"},
             Case{"http://h?q=1", "h", 80, "h", "/?q=1"},
             Case{"http://[::1]:81/%E3%81%82", "::1", 81, "[::1]:81", "/%E3%81%82"},
         }) {
        SCOPED_TRACE(c.Url);
        const std::optional<THttpUrl> url = ParseHttpUrl(c.Url);
        ASSERT_TRUE(url);
        EXPECT_EQ(url->Host, c.Host);
        EXPECT_EQ(url->Port, c.Port);
        EXPECT_EQ(url->HostHeader, c.HostHeader);
        EXPECT_EQ(url->Target, c.Target);
    }
    // Rejected are schemes other than http, an empty host, ports that are 0, above 65535 or not
    // digits, user info, and spaces or line breaks in the target.
    for (const char* bad : {"https://h/", "ftp://h/", "http://", "http:///x", "http://h:0/",
                            "http://h:99999/", "http://h:8x/", "http://user:pw@h/", "http://h/a b",
                            "http://h/a\r\nX: 1", "http://[::1/"})
        EXPECT_FALSE(ParseHttpUrl(bad)) << bad;
}

// The request goes out line for line as libcurl wrote it, proxy lines included.
TEST(SocketTransfer, TheRequestIsWrittenAsBefore) {
    {
        // The answer has a length so the client can finish reading without waiting for the close.
        TRawServer server("HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok");
        THttpClient client;
        client.SetBasicAuth("taro", "pass");
        client.SetUserAgent("Quorbel/0.52");
        client.AddHeader("X-One: 1");
        client.SetHttp10(true);
        EXPECT_EQ(client.PostForm(server.Url("/x?y"), "a=b").Body, "ok");
        EXPECT_EQ(server.Received,
                  "POST /x?y HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.Port) +
                      "\r\nAuthorization: Basic dGFybzpwYXNz\r\nUser-Agent: Quorbel/0.52\r\n"
                      "Accept: */*\r\nX-One: 1\r\nContent-Length: 3\r\n"
                      "Content-Type: application/x-www-form-urlencoded\r\n\r\na=b");
    }
    {
        // The host ends in .invalid, so the test only passes if the client sends the request to
        // the proxy instead of resolving that host.
        TRawServer proxy("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
        THttpClient client;
        client.SetBasicAuth("taro", "pass");
        client.SetProxy({"127.0.0.1", proxy.Port, "puser", "ppass"});
        (void)client.Get("http://wassr.invalid/statuses/x.json?1");
        // Through a proxy the target is the whole URL, and the proxy credentials come before those
        // for the site.
        EXPECT_EQ(proxy.Received,
                  "GET http://wassr.invalid/statuses/x.json?1 HTTP/1.1\r\nHost: wassr.invalid\r\n"
                  "Proxy-Authorization: Basic cHVzZXI6cHBhc3M=\r\n"
                  "Authorization: Basic dGFybzpwYXNz\r\nAccept: */*\r\n"
                  "Proxy-Connection: Keep-Alive\r\n\r\n");
    }
}

// Answers as servers write them: the body is what they meant, or the
// exchange fails as a transport error, never as a short or padded body.
TEST(SocketTransfer, AnswersAreReadByTheirLengthChunksOrEnd) {
    struct Case {
        const char* Name;
        const char* Answer;
        const char* Body; // null: a transport error
    };
    // Without a length on HTTP/1.0 the body runs to the close; a 100 answer is skipped; chunk
    // extensions and trailers are dropped; bare line feeds end lines too.
    for (const Case& c : {
             Case{"to the end", "HTTP/1.0 200 OK\r\n\r\nto the end", "to the end"},
             Case{"interim answer first",
                  "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbody",
                  "body"},
             Case{"chunks with an extension and a trailer",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                  "3;x=y\r\nabc\r\n2\r\nde\r\n0\r\nX-Trailer: 1\r\n\r\n",
                  "abcde"},
             Case{"bare line feeds", "HTTP/1.1 200 OK\nContent-Length: 2\n\nok", "ok"},
             Case{"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", nullptr},
             Case{"chunk cut short",
                  "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\nshort", nullptr},
             Case{"no status line", "hello\r\n\r\n", nullptr},
             Case{"nothing at all", "", nullptr},
             Case{"a length that is no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n",
                  nullptr},
         }) {
        SCOPED_TRACE(c.Name);
        TRawServer server(c.Answer);
        try {
            const THttpResponse response = THttpClient().Get(server.Url());
            // "(an error)" stands in for the expected body of the error cases, so a body handed
            // back where an error was due fails the check.
            EXPECT_EQ(response.Body, c.Body ? QByteArray(c.Body) : QByteArray("(an error)"));
        } catch (const THttpError& error) {
            EXPECT_EQ(c.Body, nullptr) << error.what();
            EXPECT_EQ(error.Kind, THttpErrorKind::Transport);
        }
    }
}

// A server that answers "100 Continue" without end holds no request: a
// handful of interim answers ends it as a failure.
TEST(SocketTransfer, AnswersThatAreAllInterimEndTheRequest) {
    // Endless makes the server resend the interim answer until the client closes, so only a client
    // that gives up can end this test.
    TRawServer server("HTTP/1.1 100 Continue\r\n\r\n", true);
    try {
        THttpClient().Get(server.Url());
        ADD_FAILURE() << "an answer that never came was taken";
    } catch (const THttpError& error) {
        EXPECT_EQ(error.Kind, THttpErrorKind::Transport) << error.what();
    }
}

} // namespace
