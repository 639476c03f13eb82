/*
 * Small xcb helpers for the tray watch and window activation: the application's X connection
 * through Qt's native interface, and atom lookups that wait for the server's reply.
 */
#include "X11Connection.h"

#include <cstdlib>

#include <QGuiApplication>

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

uint32_t Atom(xcb_connection_t* connection, const QByteArray& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()),
        nullptr);
    // A failed request leaves reply null, which becomes atom 0.
    const uint32_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}
