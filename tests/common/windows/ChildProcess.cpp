/*
 * Runs a helper program through QProcess. The constructor lays "NAME=value" entries over the
 * system environment, lets the child's errors go to this process's stderr, and waits until the
 * child has started. Reads then come from its standard output. The destructor closes the child's
 * input and waits up to EndMsecs, then kills it if it is still running. EndProblem reports how the
 * child ended, and CheckEnd turns that report into a test expectation.
 */
#include "ChildProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {
constexpr int EndMsecs = 5000;
} // namespace

TChildProcess::TChildProcess(const QString& program, const QStringList& args,
                             const QStringList& environment)
    : Process(std::make_unique<QProcess>()) {
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const QString& entry : environment) {
        // The entry is split at its first '=', so "A=b=c" sets A to "b=c".
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        settings.insert(entry.left(equals), entry.mid(equals + 1));
    }
    Process->setProcessEnvironment(settings);
    Process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Process->start(program, args);
    Process->waitForStarted();
}

TChildProcess::~TChildProcess() {
    if (IsRunning()) {
        // Windows has no SIGTERM: the end of its input asks wassrd to end.
        Process->closeWriteChannel();
        if (!Process->waitForFinished(EndMsecs)) {
            // Killed is set before the kill, and EndProblem checks it before the crash status, so
            // a killed child reads as "killed".
            Killed = true;
            Process->kill();
            Process->waitForFinished(EndMsecs);
        }
    }
    if (CheckEnd) {
        EXPECT_EQ(EndProblem(), QString()) << Process->program().toStdString();
    }
}

QByteArray TChildProcess::ReadLine(int msecs) {
    const QDeadlineTimer deadline(msecs);
    while (!Process->canReadLine()) {
        if (deadline.hasExpired() || !Process->waitForReadyRead(int(deadline.remainingTime())))
            return Process->canReadLine() ? Process->readLine().trimmed() : QByteArray();
    }
    QByteArray line = Process->readLine();
    // Removes any mix of trailing line-end characters, for example "addr\r\n" becomes "addr".
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

QByteArray TChildProcess::ReadAll(int msecs) {
    // If the child is still running after msecs, this returns only what it has written so far.
    Process->waitForFinished(msecs);
    return Process->readAllStandardOutput();
}

bool TChildProcess::IsRunning() {
    return Process->state() != QProcess::NotRunning;
}

QString TChildProcess::EndProblem() const {
    if (Process->state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (Killed)
        return QStringLiteral("killed");
    if (Process->exitStatus() == QProcess::CrashExit)
        return QStringLiteral("crashed");
    return Process->exitCode() == 0 ? QString()
                                    : QStringLiteral("exit status %1").arg(Process->exitCode());
}
