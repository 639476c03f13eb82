/*
 * Reads Qt's platform name; any name beginning with wayland counts.
 */
#include "DesktopSession.h"

#include <QGuiApplication>

bool IsWaylandSession() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
