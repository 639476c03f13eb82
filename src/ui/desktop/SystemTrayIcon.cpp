#include "SystemTrayIcon.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "DesktopNotifier.h"
#include "QtBalloonFace.h"
#include "TrayHostWatch.h"

TSystemTrayIcon::TSystemTrayIcon(QList<QIcon> images, QObject* parent)
    : TTrayIcon(parent), Images(std::move(images)) {}

void TSystemTrayIcon::WatchDesktop() {
    // The session bus is reached after the first paint, not before it.
    if (Hosts)
        return;
    Notifier = new TDesktopNotifier(this);
    Hosts = new TTrayHostWatch(this);
    connect(Notifier, &TDesktopNotifier::Activated, this, &TTrayIcon::Activated);
    connect(Hosts, &TTrayHostWatch::HostAppeared, this, &TSystemTrayIcon::HostAppeared);
    connect(Hosts, &TTrayHostWatch::HostVanished, this, [this] {
        if (Icon && !Hosts->HostPresent())
            emit HostLost();
    });
}

TSystemTrayIcon::~TSystemTrayIcon() = default;

void TSystemTrayIcon::CreateIcon() {
    Menu = std::make_unique<QMenu>();
    Menu->setObjectName(QStringLiteral("PopupMenuTasktray"));
    QAction* exit = Menu->addAction(QStringLiteral("終了(&X)"));
    exit->setObjectName(QStringLiteral("PopupMenuExit"));
    connect(exit, &QAction::triggered, this, &TTrayIcon::ExitRequested);
    InstallQtBalloonFace();
    OnStatusNotifier = Hosts->StatusNotifierPresent();
    Icon = std::make_unique<QSystemTrayIcon>();
    Icon->setObjectName(QStringLiteral("TrayIconMain"));
    Icon->setContextMenu(Menu.get());
    Icon->setIcon(Images.value(ImageIndex));
    Icon->setToolTip(ToolTip);
    connect(Icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason why) {
                // A StatusNotifier host hands its activation token to Qt, which
                // keeps it in the environment for the window's activation.
                if (why == QSystemTrayIcon::Trigger || why == QSystemTrayIcon::DoubleClick)
                    emit Activated(QString());
            });
}

void TSystemTrayIcon::HostAppeared() {
    // A host that starts again finds Qt's item on its own.
    if (Wanted && !Icon && Hosts->HostPresent()) {
        CreateIcon();
        Icon->setVisible(true);
    }
}

bool TSystemTrayIcon::IsAvailable() const {
    // Asked only once the icon exists: Qt's first answer decides the kind of icon.
    return Icon && QSystemTrayIcon::isSystemTrayAvailable();
}

void TSystemTrayIcon::SetVisible(bool visible) {
    Wanted = visible;
    if (visible)
        WatchDesktop();
    if (!Icon && visible && Hosts->HostPresent())
        CreateIcon();
    if (Icon)
        Icon->setVisible(visible);
}

void TSystemTrayIcon::SetToolTip(const QString& tip) {
    if (ToolTip == tip)
        return;
    ToolTip = tip;
    if (Icon)
        Icon->setToolTip(tip);
}

void TSystemTrayIcon::SetImage(int index) {
    if (index == ImageIndex || index < 0 || index >= Images.size())
        return;
    ImageIndex = index;
    if (Icon)
        Icon->setIcon(Images.at(index));
}

void TSystemTrayIcon::ShowBalloon(const QString& title, const QString& text, int msecs) {
    WatchDesktop();
    if (Notifier->IsAvailable()) {
        Notifier->Show(title, text, msecs);
    } else if (Icon && !OnStatusNotifier && Icon->isVisible()) { // the XEmbed tray's own balloon
        Icon->showMessage(title, text, QSystemTrayIcon::Information, msecs);
        NameQtBalloon(title, text);
    }
}
