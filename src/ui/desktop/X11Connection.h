#pragma once

#include <cstdint>

#include <QByteArray>

#include <xcb/xcb.h>

// The application's own connection to the X server; null on any other display.
xcb_connection_t* X11Connection();
// The atom of name, made when the server does not know it yet; 0 on failure.
uint32_t Atom(xcb_connection_t* connection, const QByteArray& name);
