#include "Files.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

void ListFolderEntries(const QString& folder, QStringList& list) {
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    if (!dir.exists())
        return;
    list.clear();
    const auto entries =
        dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().startsWith(QLatin1Char('.')))
            list.append(dir.filePath(entry.fileName()));
    }
}

QString UserConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorbel");
}

namespace {

// The C library's words for an error number, safe on the several threads
// that write.
QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// Why a step of QSaveFile failed, in the system's words as every other
// reason is: Qt's own words for the common errors come in Qt's translation,
// so one file's reason could be Japanese and the next one's English. errno
// is cleared before each step.
QString FailureReason(const QFileDevice& file) {
    return errno != 0 ? SystemReason(errno) : file.errorString();
}

} // namespace

std::optional<QString> WriteFileAtomically(const QString& path, const QByteArray& data,
                                           bool ownerOnly) {
    // QSaveFile refuses a folder in the file's place and a file the user may
    // not write in words of its own; the user is told the system's reason.
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return SystemReason(EISDIR);
        if (::access(native.constData(), W_OK) != 0)
            return SystemReason(errno);
    }
    QSaveFile file(path);
    // Unbuffered, so a short write (full disk, file size limit) shows here:
    // a buffered write only fails in commit's flush, which still renames the
    // truncated file over the old one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FailureReason(file);
    errno = 0;
    if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return FailureReason(file);
    // A short write reports no error of its own; writing the rest again
    // either finishes or fails with the reason.
    for (qint64 written = 0; written < data.size();) {
        errno = 0;
        const qint64 count = file.write(data.constData() + written, data.size() - written);
        if (count <= 0)
            return FailureReason(file);
        written += count;
    }
    errno = 0;
    if (!file.commit())
        return FailureReason(file);
    return std::nullopt;
}
