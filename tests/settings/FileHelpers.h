#pragma once

#include <cerrno>
#include <cstring>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "TextFileMark.h"

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's words for an error number, as a failed write names its reason.
inline QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// A list file's bytes as the program writes them: after a byte-order mark
// where the platform's files carry one (TextFileMark.h).
inline QByteArray AsWritten(const QByteArray& text) {
    return (NewFilesStartWithBom ? Utf8Bom : QByteArray()) + text;
}

inline void WriteBytes(const QString& path, const QByteArray& data) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

// While alive, no file of this process may grow past a few bytes: a real
// write failure even for root, whom permission bits do not stop. Windows has
// no such limit: there Available() is false and the tests that need one skip.
class TFileSizeLimit final {
public:
    static bool Available();
    TFileSizeLimit();
    ~TFileSizeLimit();
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    unsigned long long Saved = 0;
    void (*OldHandler)(int) = nullptr;
};
