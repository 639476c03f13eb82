#pragma once

#include <chrono>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QProcess;

// A helper program run beside a test (wassrd), through QProcess: Windows has
// no fork. The same interface as the Linux one.
class TChildProcess final {
public:
    // environment: "NAME=value" entries added to this process's own.
    TChildProcess(const QString& program, const QStringList& args,
                  const QStringList& environment = {});
    // Asks the program to end (its input ends) and waits for it; kills it if
    // it does not. With CheckEnd, fails the running test unless the program
    // ended as asked.
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    // The next line of its standard output, without the line end; empty when
    // none came within msecs.
    QByteArray ReadLine(int msecs);
    // Everything it writes until it ends, or until msecs have passed.
    QByteArray ReadAll(int msecs);
    bool IsRunning();

    // How the program ended: empty when it ended with status 0, else "exit
    // status N", "crashed" or "killed"; "still running" before.
    QString EndProblem() const;
    bool CheckEnd = false;

private:
    std::unique_ptr<QProcess> Process;
    bool Killed = false;
};
