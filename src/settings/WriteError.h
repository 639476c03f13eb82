#pragma once

#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>

// Settings, list or shortcut files that could not be written. Each file has
// a line naming it and the system's reason: "<path> に書き込めません: <reason>".
class TWriteError final : public std::runtime_error {
public:
    TWriteError(const QString& path, const QString& reason);
    // Several failures as one, their lines in the given order.
    explicit TWriteError(const std::vector<TWriteError>& failures);

    // The first file's path and reason.
    QString Path() const { return FilePath; }
    QString Reason() const { return SystemReason; }
    // Every line, joined by line feeds.
    QString Message() const { return QString::fromUtf8(what()); }
    QStringList Lines() const { return Message().split(QLatin1Char('\n')); }

private:
    QString FilePath;
    QString SystemReason;
};
