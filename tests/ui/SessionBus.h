#pragma once

#include <memory>

#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include "ChildProcess.h"

// A private D-Bus session bus with our StatusNotifier host on it (build/tests/
// snihost): a desktop panel that shows tray items and a notification server
// that logs what it is sent. The test process is pointed at the bus; Qt
// connects to it once per process, so one bus serves one test process.
class TSessionBus final {
public:
    // hostArgs: snihost's (--markup). Without withHost the bus starts bare:
    // a desktop whose panel comes later. notificationServer: a program the
    // bus starts when the notification server is first called (D-Bus
    // activation), as desktops have it; by default the bus starts none.
    explicit TSessionBus(const QStringList& hostArgs = {}, bool withHost = true,
                         const QString& notificationServer = {});
    ~TSessionBus();

    // Starts the host (again); empty when it runs, else why it does not.
    QString StartHost(const QStringList& hostArgs = {});
    // Ends the host, as a panel that crashes or restarts.
    void StopHost() { Host.reset(); }

    // Empty when the bus and the host run; else why they do not.
    QString Failure() const { return FFailure; }
    QString Address() const { return FAddress; }
    // The host's next event ("item", "notify"); empty when none came in time.
    QJsonObject NextEvent(int msecs);

private:
    QTemporaryDir Config;
    std::unique_ptr<TChildProcess> Daemon;
    std::unique_ptr<TChildProcess> Host; // after Daemon: goes first
    QString FAddress;
    QString FFailure;
};
