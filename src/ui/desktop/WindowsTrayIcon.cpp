/*
 * Windows tray icon over QSystemTrayIcon. The icon and its one-entry menu are built on the first
 * SetVisible(true). Until then, tip and image changes are only stored, and CreateIcon applies
 * them. Clicks, double-clicks and a click on the balloon all emit Activated with an empty token.
 */
#include "WindowsTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

TWindowsTrayIcon::TWindowsTrayIcon(QList<QIcon> images, QObject* parent)
    : TTrayIcon(parent), Images(std::move(images)) {}

TWindowsTrayIcon::~TWindowsTrayIcon() = default;

void TWindowsTrayIcon::CreateIcon() {
    Menu = std::make_unique<QMenu>();
    Menu->setObjectName(QStringLiteral("PopupMenuTasktray"));
    QAction* exit = Menu->addAction(QStringLiteral("終了(&X)"));
    exit->setObjectName(QStringLiteral("PopupMenuExit"));
    connect(exit, &QAction::triggered, this, &TTrayIcon::ExitRequested);
    Icon = std::make_unique<QSystemTrayIcon>();
    Icon->setObjectName(QStringLiteral("TrayIconMain"));
    Icon->setContextMenu(Menu.get());
    // value() gives an empty icon when ImageIndex falls outside Images, e.g. an empty list with
    // index 0.
    Icon->setIcon(Images.value(ImageIndex));
    Icon->setToolTip(ToolTip);
    connect(Icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                    emit Activated(QString());
            });
    connect(Icon.get(), &QSystemTrayIcon::messageClicked, this,
            [this] { emit Activated(QString()); });
}

bool TWindowsTrayIcon::IsAvailable() const {
    // False before the first SetVisible(true), whatever the system offers.
    return Icon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TWindowsTrayIcon::SetVisible(bool visible) {
    // Hiding before the icon exists creates nothing.
    if (!Icon && visible)
        CreateIcon();
    if (Icon)
        Icon->setVisible(visible);
}

void TWindowsTrayIcon::SetToolTip(const QString& tip) {
    if (ToolTip == tip)
        return;
    ToolTip = tip;
    if (Icon)
        Icon->setToolTip(tip);
}

void TWindowsTrayIcon::SetImage(int index) {
    // The same index or one out of range is ignored: with two images, SetImage(2) or SetImage(-1)
    // leaves the picture as it was.
    if (index == ImageIndex || index < 0 || index >= Images.size())
        return;
    ImageIndex = index;
    if (Icon)
        Icon->setIcon(Images.at(index));
}

void TWindowsTrayIcon::ShowBalloon(const QString& title, const QString& text, int msecs) {
    // A hidden or not-yet-made icon drops the balloon.
    if (Icon && Icon->isVisible())
        Icon->showMessage(title, text, QSystemTrayIcon::Information, msecs);
}
