/*
 * Starts a private dbus-daemon from a config written into a temporary folder and reads the bus
 * address the daemon prints. It optionally starts snihost on that bus, and points this process at
 * the bus only once everything has started. NextEvent reads the host's output one JSON line at a
 * time, while the test's own Qt events keep running.
 */
#include "SessionBus.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>

#include "TestPaths.h"

namespace {
constexpr int StartMsecs = 10000;
constexpr int PollMsecs = 10;

void WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

// A session bus that starts no service of the machine's own (the installed
// notification servers would compete for the name, or start where a test
// wants none), only the notification server given, if any.
QString BusConfig(const QTemporaryDir& folder, const QString& server) {
    // Only when a server program is given does a .service file go into the folder, which is the
    // bus's only servicedir. Without one, nothing can be activated for the notification name.
    if (!server.isEmpty())
        WriteText(folder.filePath(QStringLiteral("org.freedesktop.Notifications.service")),
                  QStringLiteral("[D-BUS Service]\nName=org.freedesktop.Notifications\nExec=%1\n")
                      .arg(server));
    const QString config = folder.filePath(QStringLiteral("session.conf"));
    // The bus listens in the temporary folder and allows any client to own any name, send anywhere
    // and eavesdrop.
    WriteText(config,
              QStringLiteral(
                  "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                  "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                  "<servicedir>%1</servicedir><policy context=\"default\">"
                  "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                  "<allow own=\"*\"/></policy></busconfig>\n")
                  .arg(folder.path()));
    return config;
}

} // namespace

TSessionBus::TSessionBus(const QStringList& hostArgs, bool withHost,
                         const QString& notificationServer) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) {
        FFailure = QStringLiteral("dbus-daemon is not installed (Debian package dbus)");
        return;
    }
    Daemon = std::make_unique<TChildProcess>(
        daemon, QStringList{"--config-file=" + BusConfig(Config, notificationServer), "--nofork",
                            "--nopidfile", "--print-address=1"});
    // --print-address=1 writes the address as the daemon's first line on stdout; an empty read
    // means nothing arrived within 10 s.
    FAddress = QString::fromUtf8(Daemon->ReadLine(StartMsecs));
    if (FAddress.isEmpty()) {
        FFailure = QStringLiteral("dbus-daemon did not start a session bus");
        return;
    }
    if (withHost)
        FFailure = StartHost(hostArgs);
    // The environment is changed only on full success, so a failed bus never redirects the test's
    // D-Bus connections.
    if (FFailure.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAddress.toUtf8());
}

QString TSessionBus::StartHost(const QStringList& hostArgs) {
    // The bus address reaches the host through the host's own environment, because this process
    // has not exported it yet.
    Host = std::make_unique<TChildProcess>(BuildPath(QStringLiteral("tests/snihost")), hostArgs,
                                           QStringList{"DBUS_SESSION_BUS_ADDRESS=" + FAddress});
    const QJsonObject ready = NextEvent(StartMsecs);
    // The first line the host writes must be a "ready" event; anything else, including an empty
    // object on timeout, is quoted in the failure text.
    if (ready[QStringLiteral("event")] != QStringLiteral("ready"))
        return QStringLiteral("the StatusNotifier host did not start: ") +
               QString::fromUtf8(QJsonDocument(ready).toJson(QJsonDocument::Compact));
    return {};
}

TSessionBus::~TSessionBus() {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

QJsonObject TSessionBus::NextEvent(int msecs) {
    // The window's own events keep flowing while the host is listened to.
    const QDeadlineTimer deadline(msecs);
    // The loop ends early once StopHost has dropped the host. Each pass waits at most 10 ms for a
    // line before handling pending events.
    while (Host && !deadline.hasExpired()) {
        const QByteArray line = Host->ReadLine(PollMsecs);
        if (!line.isEmpty())
            return QJsonDocument::fromJson(line).object();
        QCoreApplication::processEvents();
    }
    return {};
}
