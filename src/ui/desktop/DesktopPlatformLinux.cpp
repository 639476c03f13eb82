/*
 * Picks the Linux parts: TSystemTrayIcon for the tray, TLazySoundOutput for sound, and X11
 * startup-ID activation, which does nothing off X11, for bringing the window forward.
 */
#include "DesktopPlatform.h"

#include "LazySoundOutput.h"
#include "SystemTrayIcon.h"
#include "X11Activation.h"

std::unique_ptr<TTrayIcon> MakeTrayIcon(QList<QIcon> images) {
    return std::make_unique<TSystemTrayIcon>(std::move(images));
}

std::unique_ptr<TSoundOutput> MakeSoundOutput() {
    return std::make_unique<TLazySoundOutput>();
}

void BringToFront(QWidget& window, const QByteArray& activationToken) {
    ActivateWithStartupId(window, activationToken);
}
