/*
 * Builds a copy of the program in its own temporary folder and runs it there. The constructor
 * copies the built binary and writes the settings file. Settings reads that file back after a run.
 * Start launches the copy offscreen with the instance log turned on.
 */
#include "ProgramCopy.h"

#include <QFile>
#include <QProcessEnvironment>

#include "TestPaths.h"

TProgramCopy::TProgramCopy(const QByteArray& settings) {
    QFile::copy(BuildPath(QStringLiteral("quorbel")), Program());
    QFile ini(Folder.filePath(QStringLiteral("quorbel.ini")));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(settings);
}

QString TProgramCopy::Program() const {
    return Folder.filePath(QStringLiteral("quorbel"));
}

QByteArray TProgramCopy::Settings() const {
    QFile ini(Folder.filePath(QStringLiteral("quorbel.ini")));
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

void TProgramCopy::Start(QProcess& process, const QString& runtimeFolder,
                         const QStringList& environment) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The launcher tokens are dropped so that a token from the test's own environment is never
    // handed over. The environment argument can still set them, because it is applied later.
    env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
    if (!runtimeFolder.isEmpty())
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorbel.instance.debug=true"));
    // Each entry is split at its first '=', so "A=b=c" sets A to "b=c". Because these are inserted
    // last, they overwrite the copy's own values.
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    // Merged channels let a single read see the program's output and its log messages together.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program(), {});
}
