#include "WindowPlacement.h"

#include <algorithm>
#include <optional>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Beyond every desktop yet far from int's limits: a frame made of stored
// numbers, however large, cannot overflow.
constexpr int FarAway = 1 << 24;

QSize StoredSize(const QWidget& window, const TFormPlacement& placement) {
    if (placement.Width <= 0 || placement.Height <= 0)
        return window.size();
    return {std::min(placement.Width, FarAway), std::min(placement.Height, FarAway)};
}

} // namespace

void ApplyPlacement(QWidget& window, const TFormPlacement& placement) {
    const QSize size = StoredSize(window, placement);
    // A position on a screen that is no longer there would hide the window.
    const QScreen* screen = nullptr;
    std::optional<QPoint> position;
    if (placement.Top && placement.Left) {
        const QPoint at(std::clamp(*placement.Left, -FarAway, FarAway),
                        std::clamp(*placement.Top, -FarAway, FarAway));
        for (const QScreen* candidate : QGuiApplication::screens()) {
            const QRect room = candidate->availableGeometry();
            if (room.intersects(QRect(at, size.boundedTo(room.size())))) {
                screen = candidate;
                position = at;
                break;
            }
        }
    }
    // Never larger than the screen: the composer and the status bar at the
    // bottom stay in reach, and no absurd stored size asks for a buffer of
    // gigabytes.
    const QSize room = (screen ? screen : window.screen())->availableGeometry().size();
    window.resize(size.boundedTo(room));
    if (position)
        window.move(*position);
}

TFormPlacement CurrentPlacement(const QWidget& window) {
    TFormPlacement placement;
    const Qt::WindowStates state = window.windowState();
    placement.WinState = state & Qt::WindowMinimized   ? TFormPlacement::Minimized
                         : state & Qt::WindowMaximized ? TFormPlacement::Maximized
                                                       : TFormPlacement::Normal;
    const QRect normal =
        window.normalGeometry().translated(window.pos() - window.geometry().topLeft());
    placement.Top = normal.y();
    placement.Left = normal.x();
    placement.Width = normal.width();
    placement.Height = normal.height();
    return placement;
}
