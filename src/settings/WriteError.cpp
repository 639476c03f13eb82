/*
 * Formats write failures for the user. One failure becomes one line holding the path, in native
 * separators, and the system's reason. Several failures become their messages joined in order, and
 * the combined error keeps the first failure's path and reason.
 */
#include "WriteError.h"

#include <QDir>

namespace {

QString JoinedMessages(const std::vector<TWriteError>& failures) {
    QStringList lines;
    for (const TWriteError& failure : failures)
        lines.append(failure.Message());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TWriteError::TWriteError(const QString& path, const QString& reason)
    : std::runtime_error(QStringLiteral("%1 に書き込めません: %2")
                             .arg(QDir::toNativeSeparators(path), reason)
                             .toStdString()),
      FilePath(path), SystemReason(reason) {}

// An empty list gives an empty message and an empty path and reason.
TWriteError::TWriteError(const std::vector<TWriteError>& failures)
    : std::runtime_error(JoinedMessages(failures).toStdString()),
      FilePath(failures.empty() ? QString() : failures.front().Path()),
      SystemReason(failures.empty() ? QString() : failures.front().Reason()) {}
