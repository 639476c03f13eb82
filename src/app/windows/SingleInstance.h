#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running instance per program file. The first start owns a named mutex
// and listens on a named pipe (a QLocalServer), both named after the
// instance key; a later start of the same file finds the mutex taken, lends
// the running instance its leave to come to the front and asks it, through
// the pipe, to show its window.
class TSingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class TAcquired {
        Acquired, // this process is now the instance
        Running,  // another process owns the mutex
        Failed,   // the mutex cannot be made: whether another runs is unknown
    };

    // key: InstanceName of the program path.
    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);
    ~TSingleInstance() override;

    TAcquired Acquire();
    // After a failed Acquire: what went wrong, in Japanese for the message
    // box, with the system's reason.
    QString FailureText() const { return Failure; }
    // Asks the running instance to show its window; false when none answered.
    // No launcher hands a token on Windows: activationToken is not sent.
    bool AskRunningToShow(const QByteArray& activationToken = {}) const;

signals:
    // activationToken: always empty here.
    void ShowRequested(const QString& activationToken);

private:
    void Accept();

    QString Key;
    void* Mutex = nullptr; // the system's handle while this process is the instance
    QLocalServer* Server = nullptr;
    QString Failure;
};
