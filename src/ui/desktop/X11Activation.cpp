/*
 * Activates a window on X11 from a startup ID in three steps. It stores the ID in the window's
 * _NET_STARTUP_ID property. It then sends _NET_ACTIVE_WINDOW to the root with the launch time
 * parsed from the ID. Last, it sends a "remove" startup message split into client messages. All
 * requests are queued and flushed once at the end.
 */
#include "X11Activation.h"

#include <algorithm>
#include <cstring>

#include <QWidget>

#include "X11Connection.h"

namespace {

// The launch's time, carried at the ID's end as "_TIME<n>"; 0 (any time) when absent.
uint32_t LaunchTime(const QByteArray& startupId) {
    // lastIndexOf picks the final _TIME, so "abc_TIME1234" gives 1234; a suffix that is not a
    // number, such as "12x", fails toUInt and gives 0.
    const qsizetype at = startupId.lastIndexOf("_TIME");
    bool ok = false;
    const uint32_t time = at < 0 ? 0 : startupId.mid(at + 5).toUInt(&ok);
    return ok ? time : 0;
}

void SendToRoot(xcb_connection_t* connection, const xcb_client_message_event_t& message,
                uint32_t mask) {
    // Only the first screen's root window gets the message.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_send_event(connection, 0, screen->root, mask, reinterpret_cast<const char*>(&message));
}

xcb_client_message_event_t Message(xcb_window_t window, uint32_t type, uint8_t format) {
    // Zeroed, so unused data bytes and the sequence field go out as 0.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = format;
    message.window = window;
    message.type = type;
    return message;
}

} // namespace

void ActivateWithStartupId(QWidget& window, const QByteArray& startupId) {
    xcb_connection_t* connection = X11Connection();
    if (!connection || startupId.isEmpty())
        return;
    const auto id = xcb_window_t(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_STARTUP_ID"),
                        Atom(connection, "UTF8_STRING"), 8, uint32_t(startupId.size()),
                        startupId.constData());

    xcb_client_message_event_t active = Message(id, Atom(connection, "_NET_ACTIVE_WINDOW"), 32);
    active.data.data32[0] = 1; // asked for by an application
    active.data.data32[1] = LaunchTime(startupId);
    SendToRoot(connection, active,
               XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);

    // "remove" ends the launch, sent in pieces of 20 bytes with its closing NUL.
    QByteArray quoted = startupId;
    // Backslashes are escaped before quotes, so the backslashes added for quotes are not doubled
    // again: a"b becomes a\"b.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray remove = "remove: ID=\"" + quoted + "\"" + '\0';
    const uint32_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const uint32_t more = Atom(connection, "_NET_STARTUP_INFO");
    // Each client message carries 20 data bytes. The first piece goes as _NET_STARTUP_INFO_BEGIN
    // and the rest as _NET_STARTUP_INFO, so 45 bytes go as 20, 20 and 5.
    for (qsizetype at = 0; at < remove.size(); at += 20) {
        xcb_client_message_event_t piece = Message(id, at == 0 ? begin : more, 8);
        std::memcpy(piece.data.data8, remove.constData() + at,
                    size_t(std::min<qsizetype>(20, remove.size() - at)));
        SendToRoot(connection, piece, XCB_EVENT_MASK_PROPERTY_CHANGE);
    }
    xcb_flush(connection);
}
