#pragma once

#include <memory>

#include <QIcon>
#include <QList>

#include "TrayIcon.h"

class QMenu;
class QSystemTrayIcon;
class TDesktopNotifier;
class TTrayHostWatch;

// The tray icon of the desktop, through QSystemTrayIcon, made when first shown
// and a host is there to show it, or as soon as one appears. Balloons go to
// the desktop's notification server, tray or not; Qt's own balloon only where
// no server runs.
class TSystemTrayIcon final : public TTrayIcon {
    Q_OBJECT
public:
    // images: ImageListIcon.
    explicit TSystemTrayIcon(QList<QIcon> images, QObject* parent = nullptr);
    ~TSystemTrayIcon() override;

    bool IsAvailable() const override;
    void SetVisible(bool visible) override;
    void SetToolTip(const QString& tip) override;
    void SetImage(int index) override;
    void ShowBalloon(const QString& title, const QString& text, int msecs) override;

private:
    void WatchDesktop();
    void CreateIcon();
    void HostAppeared();

    QList<QIcon> Images;
    QString ToolTip;
    TDesktopNotifier* Notifier = nullptr;
    TTrayHostWatch* Hosts = nullptr;
    std::unique_ptr<QMenu> Menu;
    std::unique_ptr<QSystemTrayIcon> Icon; // after Menu: goes first
    int ImageIndex = 0;
    bool Wanted = false;
    // Qt made a StatusNotifier item: its balloon would set the item to
    // NeedsAttention, and panels then draw a stock picture in place of ours.
    bool OnStatusNotifier = false;
};
