#pragma once

#include <cstdint>

#include <QAbstractNativeEventFilter>
#include <QObject>

class QDBusServiceWatcher;

// Watches for the hosts a tray icon can live in: a StatusNotifier watcher on
// the session bus, and on X11 an XEmbed system tray. Qt settles once per
// process which kind of tray icon it makes, at the first one it makes, so the
// icon must not be made before the desktop has a host for it.
class TTrayHostWatch final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TTrayHostWatch(QObject* parent = nullptr);
    ~TTrayHostWatch() override;

    // A StatusNotifier watcher runs and says a host shows its items.
    bool StatusNotifierPresent() const;
    // The first screen's XEmbed system tray has an owner.
    bool XEmbedTrayPresent() const;
    bool HostPresent() const { return StatusNotifierPresent() || XEmbedTrayPresent(); }

signals:
    // A host started, or started again after it ended.
    void HostAppeared();
    // A host ended (the panel crashed, or its session part logged out);
    // another may still be there.
    void HostVanished();

protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    // Asks the X server for the end of the XEmbed tray's window.
    void WatchXEmbedTray();

    QDBusServiceWatcher* Watcher;
    // X11 atoms: the tray's selection and the message announcing its owner.
    uint32_t TraySelection = 0;
    uint32_t Manager = 0;
    uint32_t TrayWindow = 0; // the tray's window whose end is watched
};
