/*
 * Runs build/wassrd as a child process, with --rate 0 plus any given arguments. It learns the
 * server's port from the first line the process prints. Admin, Requests and MostAtOnce each make a
 * fresh loopback HTTP call to the admin paths.
 */
#include "WassrdServer.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <httplib.h>

#include "TestPaths.h"

namespace {
constexpr int StartMsecs = 10000;
} // namespace

// Process is declared before FPort, so it has started before the port line is read. A line that is
// not a number leaves the port at 0.
TWassrdServer::TWassrdServer(const QStringList& args)
    : Process(BuildPath(QStringLiteral("wassrd")), QStringList{"--rate", "0"} + args),
      FPort(Process.ReadLine(StartMsecs).toInt()) {
    // A service that ends badly (a sanitizer finding, a crash) fails the test.
    Process.CheckEnd = true;
}

TWassrdServer::~TWassrdServer() = default;

QString TWassrdServer::IniLines(const QString& account) const {
    // Every URL the client uses points at this one server, and extra account lines are placed
    // after Password.
    return QStringLiteral("[Account]\nUsername=demo\nPassword=demo\n%1"
                          "[Server]\nApiURL=%2\nTwitterApiURL=%2\nWebURL=%2\nMakerURL=%2\n"
                          "ShortURLPrefix=%2/s/\n")
        .arg(account, Base());
}

bool TWassrdServer::Admin(const QString& path,
                          const QList<std::pair<QString, QString>>& query) const {
    QUrlQuery encoded;
    // Keys and values are percent-encoded here, before they are added to the query.
    for (const auto& [key, value] : query)
        encoded.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                             QString::fromLatin1(QUrl::toPercentEncoding(value)));
    const QString target =
        path + (query.isEmpty() ? QString() : QLatin1Char('?') + encoded.query());
    httplib::Client client("127.0.0.1", FPort);
    const auto result = client.Post(target.toStdString().c_str());
    // Only an HTTP 200 counts as success; no answer at all gives false.
    return result && result->status == 200;
}

QJsonArray TWassrdServer::Requests() const {
    httplib::Client client("127.0.0.1", FPort);
    const auto result = client.Get("/admin/requests");
    // No answer gives an empty array, and so does a body that is not a JSON array.
    return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body)).array()
                  : QJsonArray();
}

int TWassrdServer::MostAtOnce(const QString& path) const {
    httplib::Client client("127.0.0.1", FPort);
    const auto result = client.Get("/admin/concurrency");
    // A path missing from the reply reads as 0, while no answer at all gives -1.
    return result ? QJsonDocument::fromJson(QByteArray::fromStdString(result->body))[path].toInt()
                  : -1;
}
