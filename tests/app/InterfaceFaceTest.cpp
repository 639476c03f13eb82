#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include "ProgramCopy.h"
#include "WassrdServer.h"

namespace {

constexpr int WaitMsecs = 15000;

// The font files the process has mapped, emoji faces left out.
QSet<QString> MappedTextFaces(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QSet<QString> faces;
    if (!maps.open(QIODevice::ReadOnly))
        return faces;
    static const QRegularExpression font(QStringLiteral("(/\\S+\\.(ttf|otf|ttc))$"));
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QRegularExpressionMatch match = font.match(QString::fromUtf8(line));
        if (match.hasMatch() && !match.captured(1).contains(QStringLiteral("Emoji")))
            faces.insert(QFileInfo(match.captured(1)).fileName());
    }
    return faces;
}

bool TimelineServed(const TWassrdServer& service) {
    for (const QJsonValue& request : service.Requests()) {
        if (request.toObject()
                .value(QStringLiteral("path"))
                .toString()
                .contains(QStringLiteral("friends_timeline")))
            return true;
    }
    return false;
}

} // namespace

// The window's labels and menus and its lists draw their Japanese in one
// face: each further face holds pages of its file for the life of the process.
TEST(InterfaceFaceTest, LabelsAndListsDrawTheirJapaneseInOneFace) {
    const TWassrdServer service;
    const TProgramCopy program(service.IniLines().toUtf8());
    QProcess process;
    program.Start(process);
    ASSERT_TRUE(process.waitForStarted(WaitMsecs));
    const QDeadlineTimer deadline(WaitMsecs);
    while (!TimelineServed(service) && !deadline.hasExpired())
        QThread::msleep(50);
    ASSERT_TRUE(TimelineServed(service));
    // The fetched rows drawn.
    QThread::msleep(1000);

    const QSet<QString> faces = MappedTextFaces(process.processId());
    EXPECT_EQ(1, faces.size())
        << QStringList(faces.values()).join(QStringLiteral(", ")).toStdString();
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(WaitMsecs));
}
