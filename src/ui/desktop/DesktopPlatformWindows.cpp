#include "DesktopPlatform.h"

#include <windows.h>

#include <QWidget>

#include "WindowsSoundOutput.h"
#include "WindowsTrayIcon.h"

std::unique_ptr<TTrayIcon> MakeTrayIcon(QList<QIcon> images) {
    return std::make_unique<TWindowsTrayIcon>(std::move(images));
}

std::unique_ptr<TSoundOutput> MakeSoundOutput() {
    return std::make_unique<TWindowsSoundOutput>();
}

void BringToFront(QWidget& window, const QByteArray&) {
    // Qt only flashes the taskbar button of a window that asks for the
    // front from the background; the second start lent this process the
    // right to take it (AllowSetForegroundWindow).
    ::SetForegroundWindow(reinterpret_cast<HWND>(window.winId()));
}
