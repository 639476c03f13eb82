#include "UrlOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include "Urls.h"

bool TUrlOpener::Open(const QString& url) {
    if (!IsWebAddress(url))
        return false;
    const bool launched = Launch(QUrl(url, QUrl::StrictMode));
    if (!launched)
        Failed(url);
    return launched;
}

bool TUrlOpener::Launch(const QUrl& url) {
    // The desktop's opener ends with an error when it finds no browser; Qt
    // only starts it, so it is run here and its end is watched.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // No parent: a browser the opener waits for outlives the program.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const QString address = url.toString();
    QObject::connect(process, &QProcess::finished, &Guard,
                     [this, address](int code, QProcess::ExitStatus status) {
                         if (code != 0 || status != QProcess::NormalExit)
                             Failed(address);
                     });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

void TUrlOpener::Failed(const QString& url) const {
    if (Report)
        Report(QStringLiteral("「%1」を開けませんでした。ブラウザを起動できません").arg(url));
}
