#pragma once

#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

// Balloons as the desktop's own notifications: straight to the notification
// server on the session bus, whether or not a tray shows the icon. One at a
// time: a new balloon replaces the one still shown.
class TDesktopNotifier final : public QObject {
    Q_OBJECT
public:
    explicit TDesktopNotifier(QObject* parent = nullptr);

    // True while a notification server owns its name on the session bus, or
    // the bus can start one.
    bool IsAvailable() const;
    // Lines end in "\r\n" as the balloon's text does; the server gets them
    // joined with "\n", escaped where it reads markup.
    void Show(const QString& title, const QString& text, int msecs);

signals:
    // The user chose the notification; activationToken is the one the server
    // handed over for bringing a window forward, empty when it gave none.
    void Activated(const QString& activationToken);

private slots:
    void OnActionInvoked(uint id, const QString& action);
    void OnActivationToken(uint id, const QString& token);

private:
    bool ReadsMarkup();

    uint ShownId = 0;        // the server's id of the balloon last shown
    QString ActivationToken; // handed over just before the action
    QString MarkupOwner;     // the server ReadsMarkup last asked
    bool Markup = false;
};
