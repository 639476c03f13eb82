#pragma once

#include <memory>

#include <QByteArray>
#include <QIcon>
#include <QList>

#include "NotifySound.h"
#include "TrayIcon.h"

class QWidget;

// The desktop as the platform the program is built for offers it: the tray
// icon with its balloons, the sound output, and bringing the window to the
// front. One source file per platform implements these.

// images: ImageListIcon.
std::unique_ptr<TTrayIcon> MakeTrayIcon(QList<QIcon> images);
std::unique_ptr<TSoundOutput> MakeSoundOutput();
// After the window was shown, raised and activated: whatever else the
// platform needs to bring it to the front. activationToken: the one a second
// start or the tray handed over, empty when none came.
void BringToFront(QWidget& window, const QByteArray& activationToken);
