#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Files.h"
#include "ProgramFiles.h"

// Unzipped anywhere, even below a user name in Japanese and a folder with
// spaces, the program keeps its files beside itself, named after its own
// file: Quorbel.exe keeps Quorbel.ini, a renamed copy its own name's.
TEST(ProgramFiles, SettingsAreNamedAfterTheProgramFileBesideIt) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("太郎/My Apps/Quorbel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [program, ini] :
         {std::pair{"Quorbel.exe", "Quorbel.ini"}, std::pair{"Quorbel2.exe", "Quorbel2.ini"}}) {
        SCOPED_TRACE(program);
        const TProgramFiles files = ProgramFilesFor(QDir(folder).filePath(QLatin1String(program)),
                                                    scratch.filePath(QStringLiteral("config")));
        EXPECT_EQ(QDir(files.Folder), QDir(folder));
        EXPECT_EQ(files.IniFileName(), QDir(folder).filePath(QLatin1String(ini)));
        EXPECT_EQ(files.ShortcutFileName(), QDir(folder).filePath(QStringLiteral("shortcut.ini")));
        EXPECT_EQ(files.SoundFolders.first(), QDir(folder).filePath(QStringLiteral("sound")));

        // The path reaches the system whole: the file is written and read back.
        const QByteArray text = "[Account]\r\nUsername=太郎\r\n";
        EXPECT_EQ(WriteFileAtomically(files.IniFileName(), text), std::nullopt);
        QFile written(files.IniFileName());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), text);
    }
}
