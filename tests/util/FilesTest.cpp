/*
 * Tests ListFolderEntries and WriteFileAtomically inside a QTemporaryDir. The listing test checks
 * that a missing or empty path leaves the given list unchanged. It also checks that a real
 * folder's subfolders are added by full path, without dot entries. The write tests check that a
 * write replaces the file whole, and that a failed write returns the system's reason and leaves no
 * extra file. They also check that the reason stays the C library's text while a Qt translation is
 * installed.
 */
#include "Files.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include "OrdinaryRights.h"

#include "PosixSystem.h"

namespace {

TEST(ListFolderEntriesTest, SkipsDotEntriesAndKeepsListOnMissingFolder) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Default"));
    QDir(dir.path()).mkdir(QStringLiteral("Soft"));
    QDir(dir.path()).mkdir(QStringLiteral(".hidden"));

    QStringList list{QStringLiteral("old")};
    // The list already holds "old", so the missing folder must leave it untouched rather than
    // clear it.
    ListFolderEntries(dir.path() + "/missing", list);
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});
    ListFolderEntries(QString(), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("old")});

    ListFolderEntries(dir.path(), list);
    list.sort();
    // "old" is gone after the real listing, so the call replaced the list rather than appending to
    // it.
    EXPECT_EQ(list, (QStringList{dir.path() + "/Default", dir.path() + "/Soft"}));
}

TEST(WriteFileAtomicallyTest, ReplacesWholeFileOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // nullopt means success. Passing true makes the new file unreadable to group and others on
    // POSIX systems, as the next check shows.
    ASSERT_EQ(WriteFileAtomically(path, "old", true), std::nullopt);
    if (OnPosixSystem()) {
        EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    }
    ASSERT_EQ(WriteFileAtomically(path, "new"), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "new");

    // A folder that cannot exist (its parent is a file) fails without a
    // trace, and says why: in the C library's words on Linux.
    const std::optional<QString> reason = WriteFileAtomically(path + "/x.ini", "data");
    // A failure returns a reason that is never empty.
    ASSERT_TRUE(reason && !reason->isEmpty());
    if (OnPosixSystem()) {
        EXPECT_EQ(*reason, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    }
    // Only a.ini remains, so the failed write left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
}

// Qt's translation has words of its own for a refused write; the reason is
// the system's, as for every other failure.
TEST(WriteFileAtomicallyTest, AReasonIsTheSystemsWhateverQtTranslates) {
    QTranslator qt;
    ASSERT_TRUE(qt.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt);
    QTemporaryDir dir;
    ASSERT_TRUE(TOrdinaryRights::Own(dir.path()));
    // Read and execute without write means creating a file in the folder fails with EACCES.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    std::optional<QString> reason;
    {
        const TOrdinaryRights rights;
        reason = WriteFileAtomically(dir.filePath(QStringLiteral("a.ini")), "data");
    }
    // The translator is removed before the check so that it cannot affect later tests.
    QCoreApplication::removeTranslator(&qt);
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EACCES)));
}

} // namespace
