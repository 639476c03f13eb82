#include "DesktopNotifier.h"

#include <utility>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");
// The installed desktop entry, quorbel.desktop: servers show its name and icon.
const QString DesktopEntry = QStringLiteral("quorbel");
// A server that hangs on the bus delays one balloon this long at most.
constexpr int BusMsecs = 1000;

QString JoinedLines(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TDesktopNotifier::TDesktopNotifier(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("ActivationToken"), this,
                SLOT(OnActivationToken(uint, QString)));
}

bool TDesktopNotifier::IsAvailable() const {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // A server the bus starts with the first notification (dunst, mako and
    // many desktops' own) is as good as one that runs.
    return bus && (bus->isServiceRegistered(Service) ||
                   bus->activatableServiceNames().value().contains(Service));
}

bool TDesktopNotifier::ReadsMarkup() {
    // Asked again only when another server took the name.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QString owner = bus.interface()->serviceOwner(Service);
    if (owner == MarkupOwner)
        return Markup;
    MarkupOwner = owner;
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities")),
        QDBus::Block, BusMsecs);
    Markup = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
             reply.arguments().first().toStringList().contains(QStringLiteral("body-markup"));
    return Markup;
}

void TDesktopNotifier::Show(const QString& title, const QString& text, int msecs) {
    // Status texts are the server's: "<3" or a tag in one is text, not markup.
    const QString body = ReadsMarkup() ? JoinedLines(text).toHtmlEscaped() : JoinedLines(text);
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    call << QStringLiteral("Quorbel") << ShownId << QStringLiteral("dialog-information") << title
         << body << QStringList{DefaultAction, QStringLiteral("表示")}
         << QVariantMap{{QStringLiteral("desktop-entry"), DesktopEntry}} << msecs;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, BusMsecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* done) {
                const QDBusPendingReply<uint> reply = *done;
                if (!reply.isError())
                    ShownId = reply.value();
                done->deleteLater();
            });
}

void TDesktopNotifier::OnActivationToken(uint id, const QString& token) {
    if (id == ShownId)
        ActivationToken = token;
}

void TDesktopNotifier::OnActionInvoked(uint id, const QString& action) {
    if (id != ShownId || action != DefaultAction)
        return;
    emit Activated(std::exchange(ActivationToken, QString()));
}
