/*
 * Runs the built local service as a child process and drives the real workers against it over
 * HTTP: fetching a timeline with icons, posting a status and seeing it come back, reading the rate
 * limit and version, and failing on a wrong password. The fixture starts the service on a port it
 * picks, reads that port from the first line it prints, and points every URL in the settings at
 * it. A separate test checks that the child process helper fails a test when a program ends badly,
 * which is what lets a sanitizer finding inside the service fail these tests.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QThread>
#include <memory>

#include "ChildProcess.h"
#include "PosixSystem.h"
#include "QuorbelVersion.h"
#include "TestPaths.h"
#include "TwitterFriends.h"
#include "TwitterRateLimit.h"
#include "TwitterUpdate.h"
#include "Urls.h"
#include "WorkerRun.h"

namespace {
// The local service as the demo runs it, on a port of its choosing.
class Wassrd : public testing::Test {
protected:
    void SetUp() override {
        // Windows names the program file wassrd.exe.
        const QString program = BuildPath(QStringLiteral("wassrd")) +
                                (OnPosixSystem() ? QString() : QStringLiteral(".exe"));
        if (!QFileInfo::exists(program))
            GTEST_SKIP() << "wassrd is not built";
        // With port 0 the service picks a free port and prints it as its first line.
        Process = std::make_unique<TChildProcess>(
            program, QStringList{QStringLiteral("--port"), QStringLiteral("0"),
                                 QStringLiteral("--user"), QStringLiteral("demo"),
                                 QStringLiteral("--password"), QStringLiteral("demo")});
        // Set before anything else can fail, so every later end of the service is checked when
        // Process goes.
        Process->CheckEnd = true;
        const QByteArray port = Process->ReadLine(10000);
        ASSERT_FALSE(port.isEmpty());
        const QString base = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(port);
        Settings.Username = Settings.Password = QStringLiteral("demo");
        Settings.ApiURL = Settings.TwitterApiURL = Settings.MakerURL = base;
        Settings.ShortURLPrefix = base + QStringLiteral("/s/");
        Settings.EnableConvertTinyURL = true;
        Settings.EnableDisplayIcon = true;
    }
    // Resetting ends the service here, so a bad end counts against the test that ran it.
    void TearDown() override { Process.reset(); }

    std::unique_ptr<TChildProcess> Process;
    TRequestSettings Settings;
};

// The helper that runs wassrd tells how a program ended, so a sanitizer
// finding inside it (a non-zero status) fails the test.
TEST(ChildProcess, AProgramThatDoesNotEndAsAskedFailsTheTest) {
    if (!OnPosixSystem())
        GTEST_SKIP() << "the shell and its signals are Linux's";
    const auto shell = [](const char* script) {
        return std::make_unique<TChildProcess>(
            QStringLiteral("/bin/sh"),
            QStringList{QStringLiteral("-c"), QString::fromLatin1(script)});
    };
    // Ending by itself with status 0, or by the SIGTERM sent: no failure.
    for (const char* script : {"exit 0", "exec sleep 30"}) {
        const auto process = shell(script);
        process->CheckEnd = true;
    }
    const struct {
        const char* Script;
        const char* Problem;
    } cases[] = {{"exit 23", "exit status 23"}, {"kill -SEGV $$", "signal 11"}};
    for (const auto& c : cases) {
        const auto process = shell(c.Script);
        process->ReadAll(10000);
        // The process ends by itself, so the test waits for it; EndProblem is read only once it is
        // no longer running.
        while (process->IsRunning())
            QThread::msleep(10);
        EXPECT_EQ(process->EndProblem(), QString::fromLatin1(c.Problem)) << c.Script;
    }
    // The failure comes from the destructor at the end of the block, so it is caught as a nonfatal
    // one.
    EXPECT_NONFATAL_FAILURE(
        {
            TChildProcess process(QStringLiteral("/bin/sh"),
                                  {QStringLiteral("-c"), QStringLiteral("exit 23")});
            process.CheckEnd = true;
            process.ReadAll(10000);
        },
        "ended with exit status 23");
}

TEST_F(Wassrd, TimelineWithShortUrlsAndIconsThenAPostThatShowsUp) {
    auto icons = std::make_shared<TIconList>();
    QImage mark(13, 13, QImage::Format_RGB32);
    // The list starts with the mark and gains one image per fetched icon, hence the count of icons
    // plus one.
    TImageList images(mark);
    QStringList texts;
    int withIcon = 0;
    auto* fetch = new TTwitterFriends(Settings);
    fetch->IconList = icons;
    fetch->ImageList = &images;
    EXPECT_EQ(RunWorker(fetch,
                        [&](const TTwitterFetch& f) {
                            for (const TFriendItem& status : f.Friends) {
                                texts.append(status.Text);
                                // An index of 1 or more means a fetched icon was attached to the
                                // status.
                                withIcon += status.IconIndex >= 1 ? 1 : 0;
                            }
                        }),
              TOutcome::Done);
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_GT(withIcon, 0);
    EXPECT_EQ(images.Count(), icons->Count() + 1);

    auto* update = new TTwitterUpdate(Settings);
    // The UTF-8 text is percent-encoded and "+" stands for a space in form encoding, so the
    // service should store it as "サービス試験 #1 % *Qb*", which the next fetch must show.
    update->Status = URLEncode(QStringLiteral("サービス試験 #1 %").toUtf8()) + "+*Qb*";
    EXPECT_EQ(RunWorker(update), TOutcome::Done);
    QStringList after;
    EXPECT_EQ(RunWorker(new TTwitterFriends(Settings),
                        [&](const TTwitterFetch& f) {
                            for (const TFriendItem& status : f.Friends)
                                after.append(status.Text);
                        }),
              TOutcome::Done);
    EXPECT_TRUE(after.contains(QStringLiteral("サービス試験 #1 % *Qb*")))
        << after.join('\n').toStdString();
}

TEST_F(Wassrd, RateLimitAndVersion) {
    int hourlyLimit = 0;
    EXPECT_EQ(RunWorker(new TTwitterRateLimit(Settings),
                        [&](const TTwitterRateLimit& w) { hourlyLimit = w.HourlyLimit; }),
              TOutcome::Done);
    EXPECT_GT(hourlyLimit, 0);
    QString version;
    EXPECT_EQ(RunWorker(new TQuorbelVersion(Settings),
                        [&](const TQuorbelVersion& w) { version = w.Version; }),
              TOutcome::Done);
    EXPECT_FALSE(version.isEmpty());
    // "0" is what the version worker keeps when no version was read, so it counts as a failure
    // here.
    EXPECT_NE(version, QStringLiteral("0"));
}

TEST_F(Wassrd, WrongPasswordIsAnError) {
    // Only the password is wrong; the user and URLs stay as SetUp left them, so the Error comes
    // from the refused login.
    Settings.Password = QStringLiteral("wrong");
    EXPECT_EQ(RunWorker(new TTwitterFriends(Settings)), TOutcome::Error);
}
} // namespace
