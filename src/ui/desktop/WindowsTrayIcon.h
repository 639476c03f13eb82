#pragma once

#include <memory>

#include <QIcon>
#include <QList>

#include "TrayIcon.h"

class QMenu;
class QSystemTrayIcon;

// The notification-area icon on Windows, through QSystemTrayIcon, made when
// first shown; balloons are the icon's own (QSystemTrayIcon::showMessage).
class TWindowsTrayIcon final : public TTrayIcon {
    Q_OBJECT
public:
    // images: ImageListIcon.
    explicit TWindowsTrayIcon(QList<QIcon> images, QObject* parent = nullptr);
    ~TWindowsTrayIcon() override;

    bool IsAvailable() const override;
    void SetVisible(bool visible) override;
    void SetToolTip(const QString& tip) override;
    void SetImage(int index) override;
    void ShowBalloon(const QString& title, const QString& text, int msecs) override;

private:
    void CreateIcon();

    QList<QIcon> Images;
    QString ToolTip;
    std::unique_ptr<QMenu> Menu;
    std::unique_ptr<QSystemTrayIcon> Icon; // after Menu: goes first
    int ImageIndex = 0;
};
