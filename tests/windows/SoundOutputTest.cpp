#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestPaths.h"
#include "WindowsSoundOutput.h"

// The sound set's files go to PlaySoundW by their full path, Japanese and
// spaces included, and a sound still playing gives way to the next.
TEST(WindowsSoundOutput, TakesTheSetsFilesByTheirFullPath) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString folder = scratch.filePath(QStringLiteral("音 フォルダ"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString wave = QDir(folder).filePath(QStringLiteral("status.wav"));
    ASSERT_TRUE(QFile::copy(SourcePath(QStringLiteral("data/sound/Default/status.wav")), wave));

    EXPECT_TRUE(TWindowsSoundOutput::PlayFile(wave));
    EXPECT_TRUE(TWindowsSoundOutput::PlayFile(wave));
}
