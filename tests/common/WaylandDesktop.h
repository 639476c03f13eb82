#pragma once

#include <memory>

#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "ChildProcess.h"

// A Wayland desktop of the test run's own: a private session bus and sway on
// a headless output, and on demand waybar (its tray module is a StatusNotifier
// host) and mako (a notification server). Sway refuses to run as root, so the
// desktop runs as the ordinary user "nobody"; the test process connects to it
// from outside (root may). Made before the application, which then connects
// to it: this process's WAYLAND_DISPLAY, XDG_RUNTIME_DIR and session bus point
// into it.
class TWaylandDesktop final {
public:
    TWaylandDesktop();
    ~TWaylandDesktop();

    // Empty when the desktop runs, else why it does not.
    QString Failure() const { return FFailure; }
    // The desktop of the run; null when there is none.
    static TWaylandDesktop* Current() { return FCurrent; }
    static void SetCurrent(TWaylandDesktop* desktop) { FCurrent = desktop; }

    // swaymsg with the arguments: its output, or its JSON reply.
    QString Sway(const QStringList& args) const;
    QJsonDocument SwayJson(const QString& type) const;
    // Starts (again) or ends the panel; false when it did not take the
    // StatusNotifier watcher's name in time.
    bool StartPanel();
    void StopPanel() { Panel.reset(); }
    // Starts mako; false when it did not take the notification server's name.
    bool StartNotifications();
    // The notifications mako shows (makoctl list), as JSON text.
    QString Notifications() const;
    // A fresh activation token, as a launcher gets one for the program it starts.
    QString NewActivationToken() const;

private:
    // A program run as the desktop's user with the desktop's environment.
    std::unique_ptr<TChildProcess> StartAsUser(const QString& program, const QStringList& args);
    QString Tool(const QString& name, const QStringList& args) const;

    QTemporaryDir Root;
    QString BusAddress;
    QString SwaySocket;
    QString FFailure;
    std::unique_ptr<TChildProcess> Bus;
    std::unique_ptr<TChildProcess> Compositor; // after Bus: goes first
    std::unique_ptr<TChildProcess> Panel;
    std::unique_ptr<TChildProcess> Notifier;
    static inline TWaylandDesktop* FCurrent = nullptr;
};
