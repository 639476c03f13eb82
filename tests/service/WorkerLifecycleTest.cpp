/*
 * Drives worker threads against a local recording server to check their lifecycle. It checks where
 * and when the result hand-back runs, and how RequestWorkersStop ends a worker stuck in a request,
 * in a start delay or in a wait for its hand-back. It also checks that no hand-back reaches a
 * destroyed receiver. Each test starts workers and then blocks on WaitForWorkers or on a polling
 * loop bounded by WorkerBound. The fixture's TearDown requires every worker to have ended and
 * clears the stop request so it does not carry into the next test.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "RecordingServer.h"
#include "TwitterFriends.h"
#include "TwitterRateLimit.h"
#include "TwitterUpdate.h"
#include "WorkerRun.h"

namespace {
using namespace std::chrono_literals;

// A server whose answers never come until the test ends.
TRecordingServer::THandler NeverAnswer(const TRecordingServer* const& server) {
    // The lambda keeps a reference to the caller's pointer and reads it only when a request
    // arrives, so the pointer may be set after the server is built, as the tests do with self.
    return [&server](const httplib::Request&, httplib::Response&) {
        // The handler holds the request open, checking every 5 ms, until ReleaseRequested turns
        // true.
        while (!server->ReleaseRequested())
            std::this_thread::sleep_for(5ms);
    };
}

// Polls until the server has recorded a request or WorkerBound has passed; it reports nothing, so
// a timeout shows up in the caller's later checks.
void WaitForRequest(const TRecordingServer& server) {
    const auto deadline = std::chrono::steady_clock::now() + WorkerBound;
    while (server.Requests().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
}

class WorkerLifecycle : public testing::Test {
protected:
    // Every test must leave no worker running, and a stop asked for by one test must not end the
    // next test's workers.
    void TearDown() override {
        EXPECT_TRUE(WaitForWorkers(WorkerBound));
        ResetWorkersStop();
    }
};

TEST_F(WorkerLifecycle, HandBackRunsOnTheUiThreadWhileTheWorkerWaits) {
    TRecordingServer server;
    bool onUiThread = false;
    int liveDuringHandBack = 0;
    EXPECT_EQ(RunWorker(new TTwitterUpdate(ServerSettings(server)),
                        [&](const TTwitterUpdate&) {
                            onUiThread = QThread::currentThread() == qApp->thread();
                            liveDuringHandBack = LiveWorkerCount();
                        }),
              TOutcome::Done);
    EXPECT_TRUE(onUiThread);
    // The worker still counts as live while its hand-back runs, and no longer once RunWorker has
    // returned.
    EXPECT_EQ(liveDuringHandBack, 1);
    EXPECT_EQ(LiveWorkerCount(), 0);
}

TEST_F(WorkerLifecycle, WorkerWithoutHandlerRunsToTheEnd) {
    TRecordingServer server;
    auto* update = new TTwitterUpdate(ServerSettings(server));
    // No Receiver or OnResult is set; the worker must still send its one request and end.
    update->Start();
    EXPECT_TRUE(WaitForWorkers(WorkerBound));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WorkerLifecycle, StopEndsAWorkerStuckOnAServerThatNeverAnswers) {
    const TRecordingServer* self = nullptr;
    TRecordingServer server(NeverAnswer(self));
    self = &server;
    QObject receiver;
    bool handedBack = false;
    auto* fetch = new TTwitterFriends(ServerSettings(server));
    fetch->Receiver = &receiver;
    fetch->OnResult = [&](const TTwitterFetch&, TOutcome) { handedBack = true; };
    fetch->Start();
    WaitForRequest(server);
    // The worker must be blocked inside the unanswered request before the stop is asked for.
    ASSERT_EQ(LiveWorkerCount(), 1);

    const auto stopped = std::chrono::steady_clock::now();
    RequestWorkersStop();
    EXPECT_TRUE(WaitForWorkers(WorkerBound));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - stopped);
    RecordProperty("StopMilliseconds", int(took.count()));
    EXPECT_LT(took, 10s); // loose: it ends on the flag, not on a time-out
    // A stopped worker hands nothing back.
    EXPECT_FALSE(handedBack);
}

TEST_F(WorkerLifecycle, StopEndsAStartDelayWithoutARequest) {
    TRecordingServer server;
    QObject receiver;
    bool handedBack = false;
    auto* rateLimit = new TTwitterRateLimit(ServerSettings(server));
    rateLimit->StartDelay = 3600;
    rateLimit->Receiver = &receiver;
    rateLimit->OnResult = [&](const TTwitterRateLimit&, TOutcome) { handedBack = true; };
    rateLimit->Start();
    // Gives the worker time to start and enter its delay before the stop.
    std::this_thread::sleep_for(30ms);
    RequestWorkersStop();
    EXPECT_TRUE(WaitForWorkers(WorkerBound));
    EXPECT_FALSE(handedBack);
    // The delay was cut short before any request went out.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WorkerLifecycle, StopReleasesAWorkerWaitingForItsHandBack) {
    TRecordingServer server;
    QObject receiver;
    bool handedBack = false;
    auto* update = new TTwitterUpdate(ServerSettings(server));
    update->Receiver = &receiver;
    update->OnResult = [&](const TTwitterUpdate&, TOutcome) { handedBack = true; };
    update->Start();
    WaitForRequest(server);
    std::this_thread::sleep_for(100ms); // the worker now waits for this thread
    RequestWorkersStop();
    // No event is delivered here: the stop alone lets the worker end.
    const auto deadline = std::chrono::steady_clock::now() + WorkerBound;
    // Polls with plain sleeps rather than WaitForWorkers, so only the stop can bring the live
    // count to zero.
    while (LiveWorkerCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(LiveWorkerCount(), 0);
    EXPECT_FALSE(handedBack);
}

TEST_F(WorkerLifecycle, NoHandBackReachesAReceiverThatIsGone) {
    const TRecordingServer* self = nullptr;
    TRecordingServer server(NeverAnswer(self));
    self = &server;
    auto receiver = std::make_unique<QObject>();
    bool handedBack = false;
    auto* update = new TTwitterUpdate(ServerSettings(server));
    update->Receiver = receiver.get();
    update->OnResult = [&](const TTwitterUpdate&, TOutcome) { handedBack = true; };
    update->Start();
    WaitForRequest(server);
    // The receiver is destroyed while the request is still held, and only then is the server
    // released, so the reply arrives with no receiver left.
    receiver.reset();
    server.Release();
    EXPECT_TRUE(WaitForWorkers(WorkerBound));
    EXPECT_FALSE(handedBack);
}
} // namespace
