#include "FetchCycle.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

#include <QTimer>

#include "FreeMemory.h"
#include "IconList.h"
#include "QuorbelPrefs.h"
#include "RequestSettings.h"
#include "StatusLists.h"
#include "TwitterFriends.h"
#include "TwitterReplies.h"

namespace {

// A period in seconds; 0 or less leaves the timer off, as a zero-period
// timer would fire without pause. A changed period restarts a running timer,
// so its next tick is a full period away; an unchanged one leaves it running
// as it was. A stopped timer starts only when mayStart.
void SetPeriod(QTimer& timer, int seconds, bool mayStart) {
    if (seconds <= 0) {
        timer.stop();
        return;
    }
    const int period =
        int(std::min<qint64>(qint64(seconds) * 1000, std::numeric_limits<int>::max()));
    if (timer.isActive() ? period != timer.interval() : mayStart)
        timer.start(period);
}

// The status-bar text of a failed fetch; empty for an outcome that shows none.
QString FetchFailureText(const QString& kind, TOutcome outcome) {
    switch (outcome) {
    case TOutcome::Error:
        return kind + QStringLiteral("取得エラー");
    case TOutcome::ApiLimit:
        return kind + QStringLiteral("取得エラー(API制限)");
    case TOutcome::ParseError:
        return kind + QStringLiteral("XMLパースエラー");
    default:
        return {};
    }
}

} // namespace

TFetchCycle::TFetchCycle(QObject* parent, TWindowParts parts)
    : QObject(parent), Parts(std::move(parts)), Friends{KindTimeline}, Replies{KindReplies},
      IconList(std::make_shared<TIconList>()), FTimerMain(new QTimer(this)),
      FTimerDM(new QTimer(this)) {
    setObjectName(QStringLiteral("FetchCycle"));
    FTimerMain->setObjectName(QStringLiteral("TimerMain"));
    connect(FTimerMain, &QTimer::timeout, this, &TFetchCycle::TimerMainTimer);
    FTimerDM->setObjectName(QStringLiteral("TimerDM"));
}

void TFetchCycle::Start() {
    Retime();
    StartFriendsFetch(0);
    StartRepliesFetch(0);
}

void TFetchCycle::Retime() {
    // The timeline timer stays off while a timeline fetch runs; its end starts it.
    SetPeriod(*FTimerMain, Parts.Prefs.Interval, !Friends.Running);
    SetPeriod(*FTimerDM, Parts.Prefs.MesInterval, true);
}

void TFetchCycle::StartFriendsFetch(int delay) {
    // A fetch that could not start brings no result to switch the timer on again.
    if (MayStart(Friends) &&
        Launch(Friends, new TTwitterFriends(TRequestSettings::FromPrefs(Parts.Prefs)), delay,
               &TFetchCycle::StartFriendsFetch))
        FTimerMain->stop();
}

void TFetchCycle::StartRepliesFetch(int delay) {
    if (MayStart(Replies))
        Launch(Replies, new TTwitterReplies(TRequestSettings::FromPrefs(Parts.Prefs)), delay,
               &TFetchCycle::StartRepliesFetch);
}

bool TFetchCycle::MayStart(TFetchSlot& slot) {
    if (!HasAccount())
        return false;
    // Two fetches side by side would only pile up on a server that hangs.
    if (slot.Running) {
        slot.Wanted = true;
        return false;
    }
    Parts.ShowStatus(slot.Kind + QStringLiteral("取得中..."));
    return true;
}

bool TFetchCycle::Launch(TFetchSlot& slot, TTwitterFetch* worker, int delay,
                         void (TFetchCycle::*again)(int)) {
    worker->OnResult = [this, &slot, again](const TTwitterFetch& done, TOutcome outcome) {
        slot.Running = false;
        FetchDone(done, outcome, slot.Kind);
        if (std::exchange(slot.Wanted, false))
            (this->*again)(0);
    };
    slot.Running = StartFetch(worker, delay, slot.Kind);
    return slot.Running;
}

bool TFetchCycle::HasAccount() const {
    const bool user = !Parts.Prefs.Username.isEmpty();
    if (user && !Parts.Prefs.Password.isEmpty())
        return true;
    Parts.ShowStatus((user ? QStringLiteral("パスワード") : QStringLiteral("ユーザ名")) +
                     QStringLiteral("が設定されていないため取得できません。"
                                    "設定(Ctrl+P)のアカウントで入力してください"));
    return false;
}

bool TFetchCycle::StartFetch(TTwitterFetch* worker, int delay, const QString& kind) {
    worker->StartDelay = delay;
    worker->IconList = IconList;
    worker->ImageList = &Parts.ImageListHit;
    worker->Receiver = this;
    try {
        worker->Start();
    } catch (const std::system_error&) {
        // No thread for the request (the worker is gone already).
        Parts.ShowStatus(kind + QStringLiteral("取得エラー"));
        return false;
    }
    return true;
}

void TFetchCycle::FetchDone(const TTwitterFetch& worker, TOutcome outcome, const QString& kind) {
    EnableTimerMain();
    if (outcome == TOutcome::Done) {
        Parts.MergeStatuses(worker.Friends, kind);
        // The parse and the merge free most of what they took, and the
        // finished request goes once this returns. The program spends most of
        // its day waiting for the next fetch: the free pages go back to the
        // system meanwhile.
        QTimer::singleShot(0, this, [] { ReturnFreeMemory(); });
        return;
    }
    if (const QString text = FetchFailureText(kind, outcome); !text.isEmpty())
        Parts.ShowStatus(text);
}

void TFetchCycle::EnableTimerMain() {
    // An enabled timer runs on undisturbed; one that was off starts a full
    // period, but not while a timeline fetch still runs (a replies result).
    SetPeriod(*FTimerMain, Parts.Prefs.Interval, !Friends.Running);
}

void TFetchCycle::TimerMainTimer() {
    if (Parts.Prefs.EnableAutoUpdate)
        StartFriendsFetch(0);
}
