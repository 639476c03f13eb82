#include "RecordingServer.h"

#include <chrono>
#include <thread>

#include <QFile>
#include <QTcpServer>

#include "TestPaths.h"

// An absent header gives an empty string, so callers cannot tell a missing header from an empty
// one.
std::string TRecordedRequest::Header(const std::string& name) const {
    const auto found = Headers.find(name);
    return found == Headers.end() ? std::string() : found->second;
}

TRecordingServer::TRecordingServer(THandler handler) : Handler(std::move(handler)) {
    // The lock covers only the copy into Recorded and is released before the handler runs, so a
    // slow handler does not hold up Requests().
    const auto record = [this](const httplib::Request& request, httplib::Response& response) {
        {
            const std::lock_guard guard(Lock);
            Recorded.push_back(
                {request.method, request.target, request.version, request.headers, request.body});
        }
        if (Handler)
            Handler(request, response);
    };
    Server.Get(".*", record);
    Server.Post(".*", record);
    Server.Put(".*", record);
    Server.Delete(".*", record);
    // Binding and listening are split so the chosen port is known before the thread starts and
    // Url() works at once.
    BoundPort = Server.bind_to_any_port("127.0.0.1");
    Thread = std::thread([this] { Server.listen_after_bind(); });
    // Until the server runs, stop() does nothing and join() would hang.
    while (!Server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The server is stopped before the join, since listen_after_bind() only returns once stop() is
// called.
TRecordingServer::~TRecordingServer() {
    Release();
    Server.stop();
    Thread.join();
}

QString TRecordingServer::Url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(BoundPort);
}

QByteArray TRecordingServer::HostPort() const {
    return "127.0.0.1:" + QByteArray::number(BoundPort);
}

// Returns a copy taken under the lock, so the caller can read it while the server thread keeps
// adding requests.
std::vector<TRecordedRequest> TRecordingServer::Requests() const {
    const std::lock_guard guard(Lock);
    return Recorded;
}

// Each call of the provider writes one byte at the offset and then pauses; httplib calls it again
// until the whole size is sent, so a 5 byte body takes five writes and five pauses.
void TrickleBody(httplib::Response& response, const std::string& body,
                 std::chrono::milliseconds pause) {
    response.set_content_provider(
        body.size(), "application/octet-stream",
        [body, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (!sink.write(body.data() + offset, 1))
                return false;
            std::this_thread::sleep_for(pause);
            return true;
        });
}

int UnusedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// A file that cannot be opened gives an empty array; otherwise every {{HOSTPORT}} in it becomes
// hostPort.
QByteArray ServiceFixture(const QString& name, const QByteArray& hostPort) {
    QFile file(TestDataPath(QStringLiteral("service/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("{{HOSTPORT}}", hostPort);
}
