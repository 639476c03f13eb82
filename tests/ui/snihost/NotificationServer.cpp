/*
 * Stands in for a desktop notifications service in the UI tests. It offers a body capability, and
 * body-markup as well when built with markup. Each Notify is logged through LogEvent with all its
 * arguments and the desktop-entry hint, and an id is returned. InvokeDefault and CloseNotification
 * emit the signals a real service would send.
 */
#include "NotificationServer.h"

#include <QJsonArray>

#include "EventLog.h"

QStringList TNotificationServer::GetCapabilities() const {
    // Body-markup is offered only when the object was built with markup on.
    if (Markup)
        return {QStringLiteral("body"), QStringLiteral("body-markup")};
    return {QStringLiteral("body")};
}

QString TNotificationServer::GetServerInformation(QString& vendor, QString& version,
                                                  QString& specVersion) const {
    vendor = QStringLiteral("Quorbel tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    // The returned string is the server name; the other three come back through the reference
    // arguments.
    return QStringLiteral("snihost");
}

uint TNotificationServer::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                 const QString& summary, const QString& body,
                                 const QStringList& actions, const QVariantMap& hints,
                                 int expireTimeout) {
    // A nonzero replacesId is reused without touching LastId. Otherwise ids count up from 1: the
    // first new notice gets 1, the next 2, and replacing 7 returns 7.
    const uint id = replacesId != 0 ? replacesId : ++LastId;
    LogEvent({{"event", "notify"},
              {"id", int(id)},
              {"app", appName},
              {"replaces", int(replacesId)},
              {"icon", appIcon},
              {"summary", summary},
              {"body", body},
              {"actions", QJsonArray::fromStringList(actions)},
              {"desktop-entry", hints.value(QStringLiteral("desktop-entry")).toString()},
              {"timeout", expireTimeout}});
    return id;
}

void TNotificationServer::InvokeDefault(uint id, const QString& activationToken) {
    // The activation token is emitted before the default action.
    emit ActivationToken(id, activationToken);
    emit ActionInvoked(id, QStringLiteral("default"));
}

void TNotificationServer::CloseNotification(uint id) {
    // Emits NotificationClosed with reason 3 at once; no other state changes.
    emit NotificationClosed(id, 3);
}
