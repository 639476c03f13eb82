#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <QSslCertificate>
#include <QSslConfiguration>

#include "HttpClient.h"
#include "HttpError.h"

// The https:// transport of the Windows build (Qt Network over Schannel)
// against a TLS server on 127.0.0.1 with a certificate made for the run
// (WithTlsServer.sh), trusted by the test alone.
namespace {

class SecureTransferTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.addCaCertificates(qEnvironmentVariable("QUORBEL_TLS_CA"));
        QSslConfiguration::setDefaultConfiguration(config);
    }
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QUORBEL_TLS_PORT"))
            GTEST_SKIP() << "no TLS server: run through WithTlsServer.sh";
    }
    static QByteArray Url(const char* path, const char* host = "127.0.0.1") {
        return "https://" + QByteArray(host) + ':' + qgetenv("QUORBEL_TLS_PORT") + path;
    }
    static THttpErrorKind FailureOf(const THttpClient& client, const QByteArray& url) {
        try {
            client.Get(url);
        } catch (const THttpError& failure) {
            return failure.Kind;
        }
        ADD_FAILURE() << url.toStdString() << " succeeded";
        return THttpErrorKind::Status;
    }
};

// Credentials go with the first request, the caller's lines and the form
// body exactly as given.
TEST_F(SecureTransferTest, SendsCredentialsHeadersAndTheFormBodyAsGiven) {
    THttpClient client;
    client.SetBasicAuth("太郎", "pass word");
    client.SetUserAgent("Quorbel/0.52");
    client.AddHeader("X-Extra: 1");
    const THttpResponse response = client.PostForm(Url("/echo"), "status=%E3%81%82&a=b");
    EXPECT_EQ(response.Status, 200);
    const QByteArray echo = response.Body;
    EXPECT_TRUE(echo.startsWith("POST /echo HTTP/1.1\r\n")) << echo.toStdString();
    EXPECT_TRUE(echo.contains("Authorization: Basic " + QByteArray("太郎:pass word").toBase64()));
    EXPECT_TRUE(echo.contains("User-Agent: Quorbel/0.52\r\n"));
    EXPECT_TRUE(echo.contains("X-Extra: 1\r\n"));
    EXPECT_TRUE(echo.contains("Content-Type: application/x-www-form-urlencoded\r\n"));
    EXPECT_TRUE(echo.endsWith("\r\n\r\nstatus=%E3%81%82&a=b"));
}

TEST_F(SecureTransferTest, ARedirectComesBackWithItsLocation) {
    THttpClient client;
    try {
        client.Get(Url("/moved"));
        FAIL() << "the redirect was followed";
    } catch (const THttpError& failure) {
        EXPECT_EQ(failure.Kind, THttpErrorKind::Status);
        EXPECT_EQ(failure.Status, 301);
        EXPECT_EQ(failure.Location, "https://127.0.0.1/elsewhere");
    }
}

// A body over the cap, a server that never answers, the stop flag and a
// certificate that does not name the host each end the exchange.
TEST_F(SecureTransferTest, CapsDeadlinesStopAndTheCertificateEndTheExchange) {
    THttpClient capped;
    capped.SetBodyCap(1024 * 1024);
    EXPECT_EQ(FailureOf(capped, Url("/big")), THttpErrorKind::TooLarge);
    capped.SetBodyCap(2 * 1024 * 1024);
    EXPECT_EQ(capped.Get(Url("/big")).Body.size(), 1024 * 1024 + 1);

    THttpClient hurried;
    hurried.SetTimeouts(
        {std::chrono::seconds(5), std::chrono::seconds(60), std::chrono::milliseconds(500)});
    EXPECT_EQ(FailureOf(hurried, Url("/silent")), THttpErrorKind::Transport);

    std::atomic<bool> stop = false;
    THttpClient stopped;
    stopped.SetStopFlag(&stop);
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stop = true;
    });
    EXPECT_EQ(FailureOf(stopped, Url("/silent")), THttpErrorKind::Stopped);
    stopper.join();

    // The certificate names 127.0.0.1, not localhost.
    EXPECT_EQ(FailureOf(THttpClient(), Url("/echo", "localhost")), THttpErrorKind::Transport);
}

} // namespace
