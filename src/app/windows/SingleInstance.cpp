#include "SingleInstance.h"

#include <windows.h>

#include <chrono>
#include <thread>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcInstance, "quorbel.instance", QtWarningMsg)

// How long a second start tries to reach the first, which may still be
// between taking the mutex and listening.
constexpr int AskMsecs = 5000;
constexpr auto AskRetry = std::chrono::milliseconds(50);

QString SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0)
        return QStringLiteral("エラー %1").arg(error);
    const QString reason = QString::fromWCharArray(text, int(length)).trimmed();
    ::LocalFree(text);
    return reason;
}
} // namespace

TSingleInstance::TSingleInstance(const QString& key, QObject* parent) : QObject(parent), Key(key) {}

TSingleInstance::~TSingleInstance() {
    if (Mutex)
        ::CloseHandle(Mutex);
}

TSingleInstance::TAcquired TSingleInstance::Acquire() {
    // The session's namespace: another user's copy of the same file is
    // another instance.
    const QString name = QStringLiteral("Local\\") + Key;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t*>(name.utf16()));
    const DWORD error = ::GetLastError();
    if (!mutex) {
        Failure = QStringLiteral("二重起動を確かめるためのミューテックスを作れないため、"
                                 "起動できません。\n\n%1\n%2")
                      .arg(name, SystemReason(error));
        qCDebug(lcInstance) << "cannot make the mutex" << name << error;
        return TAcquired::Failed;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return TAcquired::Running;
    }
    Mutex = mutex;
    Server = new QLocalServer(this);
    // Only this user may ask the window to show itself.
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server, &QLocalServer::newConnection, this, &TSingleInstance::Accept);
    if (!Server->listen(Key))
        qCWarning(lcInstance) << "cannot listen, a second start cannot hand over:"
                              << Server->errorString();
    return TAcquired::Acquired;
}

void TSingleInstance::Accept() {
    while (QLocalSocket* peer = Server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        peer->disconnectFromServer();
        emit ShowRequested(QString());
    }
}

bool TSingleInstance::AskRunningToShow(const QByteArray&) const {
    // This start was just launched by the user and may bring a window to the
    // front; the running one may only if it is lent that right.
    ::AllowSetForegroundWindow(ASFW_ANY);
    const QDeadlineTimer deadline(AskMsecs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(Key);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write("\n");
            socket.waitForBytesWritten(int(deadline.remainingTime()));
            socket.waitForDisconnected(int(deadline.remainingTime()));
            return true;
        }
        std::this_thread::sleep_for(AskRetry);
    }
    qCDebug(lcInstance) << "no running instance answered";
    return false;
}
