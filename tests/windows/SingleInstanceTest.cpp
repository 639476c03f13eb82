#include <gtest/gtest.h>

#include <thread>

#include <QSignalSpy>
#include <QUuid>

#include "SingleInstance.h"

// The first start of a program file holds the instance; a second start of the
// same file finds it, asks it to show its window and leaves; another file's
// start is an instance of its own.
TEST(WindowsSingleInstance, ASecondStartAsksTheFirstToShowItsWindow) {
    const QString key = QStringLiteral("QuorbelTest") + QUuid::createUuid().toString(QUuid::Id128);
    TSingleInstance first(key);
    ASSERT_EQ(first.Acquire(), TSingleInstance::TAcquired::Acquired);
    TSingleInstance other(key + QStringLiteral("x"));
    EXPECT_EQ(other.Acquire(), TSingleInstance::TAcquired::Acquired);

    QSignalSpy shown(&first, &TSingleInstance::ShowRequested);
    bool answered = false;
    // The second start blocks while it asks; the first answers from its event loop.
    std::thread second([&key, &answered] {
        TSingleInstance again(key);
        if (again.Acquire() == TSingleInstance::TAcquired::Running)
            answered = again.AskRunningToShow();
    });
    EXPECT_TRUE(shown.wait(5000));
    second.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(shown.count(), 1);
}
