#include "TrayHostWatch.h"

#include <cstdlib>

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>

#include "X11Connection.h"

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// A panel that hangs on the bus delays the tray icon this long at most.
constexpr int BusMsecs = 1000;

} // namespace

TTrayHostWatch::TTrayHostWatch(QObject* parent)
    : QObject(parent),
      Watcher(new QDBusServiceWatcher(WatcherService, QDBusConnection::sessionBus(),
                                      QDBusServiceWatcher::WatchForRegistration |
                                          QDBusServiceWatcher::WatchForUnregistration,
                                      this)) {
    connect(Watcher, &QDBusServiceWatcher::serviceRegistered, this, &TTrayHostWatch::HostAppeared);
    connect(Watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &TTrayHostWatch::HostVanished);
    // A panel may take the watcher's name before its host shows anything.
    QDBusConnection::sessionBus().connect(WatcherService, WatcherPath, WatcherService,
                                          QStringLiteral("StatusNotifierHostRegistered"), this,
                                          SIGNAL(HostAppeared()));
    if (xcb_connection_t* connection = X11Connection()) {
        // The tray of the first screen, the one Qt's tray icon docks into.
        TraySelection = Atom(connection, "_NET_SYSTEM_TRAY_S0");
        Manager = Atom(connection, "MANAGER");
        // Qt listens to the root window's structure events: a new tray's
        // MANAGER message arrives with them.
        qGuiApp->installNativeEventFilter(this);
        WatchXEmbedTray();
    }
}

TTrayHostWatch::~TTrayHostWatch() {
    if (Manager != 0)
        qGuiApp->removeNativeEventFilter(this);
}

bool TTrayHostWatch::StatusNotifierPresent() const {
    // What Qt asks when it settles on the kind of tray icon.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(WatcherService, WatcherPath,
                                       QStringLiteral("org.freedesktop.DBus.Properties"),
                                       QStringLiteral("Get"))
            << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered"),
        QDBus::Block, BusMsecs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

void TTrayHostWatch::WatchXEmbedTray() {
    xcb_connection_t* connection = X11Connection();
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, TraySelection), nullptr);
    TrayWindow = reply ? reply->owner : XCB_WINDOW_NONE;
    std::free(reply);
    if (TrayWindow == XCB_WINDOW_NONE)
        return;
    // Its destruction reaches this connection, and so the filter below.
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, TrayWindow, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
}

bool TTrayHostWatch::XEmbedTrayPresent() const {
    xcb_connection_t* connection = X11Connection();
    if (!connection || TraySelection == 0)
        return false;
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, TraySelection), nullptr);
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
}

bool TTrayHostWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type == Manager && client->format == 32 &&
            client->data.data32[1] == TraySelection) {
            WatchXEmbedTray();
            emit HostAppeared();
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        if (static_cast<const xcb_destroy_notify_event_t*>(message)->window == TrayWindow &&
            TrayWindow != XCB_WINDOW_NONE) {
            TrayWindow = XCB_WINDOW_NONE;
            emit HostVanished();
        }
        break;
    default:
        break;
    }
    return false; // Qt's own tray icon listens too
}
