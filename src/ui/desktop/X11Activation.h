#pragma once

#include <QByteArray>

class QWidget;

// Brings a shown window forward on X11 with a launcher's startup ID
// (DESKTOP_STARTUP_ID): the request carries the launch's time, which a window
// manager that guards the focus accepts, and the launch is reported complete,
// so the launcher's busy pointer ends. Nothing happens off X11.
void ActivateWithStartupId(QWidget& window, const QByteArray& startupId);
