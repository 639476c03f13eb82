// A second start's startup ID on X11, as a window manager and the launcher
// meet it on the root window.
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include "X11Activation.h"
#include "X11Connection.h"

namespace {

// Waits until the server has handled everything sent so far.
void Sync(xcb_connection_t* connection) {
    // The input-focus request is a round trip, and its reply comes back only after the server has
    // handled every earlier request on this connection. Waiting for the reply and freeing it is
    // therefore all the syncing needed.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// A client of its own that hears what is sent to the root window.
class TRootListener final {
public:
    // A separate connection, so that the events selected here reach only this listener and not the
    // widget's Qt connection.
    TRootListener() : Connection(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Substructure-notify on the root is the mask under which other clients send
        // window-manager requests and startup notifications to the root, so selecting it lets this
        // client see those messages.
        xcb_change_window_attributes(Connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        // The selection must be in force before the test sends anything, or the first messages
        // would be missed.
        Sync(Connection);
    }
    ~TRootListener() { xcb_disconnect(Connection); }

    // The client messages that arrived within msecs.
    std::vector<xcb_client_message_event_t> Messages(int msecs) {
        std::vector<xcb_client_message_event_t> messages;
        // The Qt event loop runs during the wait so the widget's requests get flushed; afterwards
        // the queued events are drained without blocking.
        QTest::qWait(msecs);
        while (xcb_generic_event_t* event = xcb_poll_for_event(Connection)) {
            // The high bit marks events delivered through SendEvent, which is how client messages
            // from other clients arrive, so it is masked off before the type is compared.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE)
                messages.push_back(*reinterpret_cast<xcb_client_message_event_t*>(event));
            // xcb allocates each polled event and the caller owns it; the copy pushed above keeps
            // the fields.
            std::free(event);
        }
        return messages;
    }

    xcb_connection_t* const Connection;
};

TEST(X11ActivationTest, TheLaunchersIdComesWithTheRequestAndEndsTheLaunch) {
    xcb_connection_t* own = X11Connection();
    if (!own)
        GTEST_SKIP() << "no X server";
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The listener is created after the window is exposed, so messages from mapping the window are
    // not among those it reads.
    TRootListener root;

    // The quotes in the ID force escaping in the removal message, and the trailing _TIME4242 is
    // the time the activation request must carry.
    const QByteArray startupId = "launcher/1-2-\"x\"_TIME4242";
    ActivateWithStartupId(window, startupId);

    const auto xid = xcb_window_t(window.winId());
    bool activated = false;
    QByteArray info;
    for (const xcb_client_message_event_t& message : root.Messages(300)) {
        if (message.window != xid)
            continue;
        if (message.type == Atom(own, "_NET_ACTIVE_WINDOW")) {
            // Under EWMH the first data word is the source indication, where 1 means an
            // application, and the second word is the timestamp.
            activated = message.data.data32[0] == 1 && message.data.data32[1] == 4242;
        } else if (message.type == Atom(own, "_NET_STARTUP_INFO_BEGIN") ||
                   message.type == Atom(own, "_NET_STARTUP_INFO")) {
            // Each startup-info message carries 20 bytes of the text: the first message has the
            // _BEGIN type and the rest the plain one. Appending them in arrival order rebuilds the
            // string, and its terminating NUL ends it when it is read as a C string below.
            info.append(reinterpret_cast<const char*>(message.data.data8), 20);
        }
    }
    EXPECT_TRUE(activated) << "the request carries the launch's time";
    EXPECT_EQ(QByteArray("remove: ID=\"launcher/1-2-\\\"x\\\"_TIME4242\""),
              QByteArray(info.constData()));

    // The property is read on the listener's connection, up to 256 32-bit units of any type.
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        root.Connection,
        xcb_get_property(root.Connection, 0, xid, Atom(own, "_NET_STARTUP_ID"),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    ASSERT_NE(nullptr, property);
    EXPECT_EQ(startupId, QByteArray(static_cast<const char*>(xcb_get_property_value(property)),
                                    xcb_get_property_value_length(property)));
    // The reply is freed only when it was non-null, because the assertion above returns before
    // this line otherwise.
    std::free(property);
}

} // namespace
