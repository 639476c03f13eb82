#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "Outcome.h"

class QTimer;
class TFriends;
class TIconList;
class TImageList;
class TQuorbelPrefs;
class TTwitterFetch;

// The timeline and replies fetches and the timers that repeat them: TimerMain
// fetches the timeline, TimerDM gives the update check back. A fetch's
// statuses go to the window's merge; a failure writes its text to the first
// status-bar panel. One fetch of each kind runs at a time, and one asked for
// meanwhile follows it; the timeline timer pauses while a timeline fetch runs.
class TFetchCycle final : public QObject {
    Q_OBJECT
public:
    // What the fetches take from the window and hand back to it.
    struct TWindowParts {
        const TQuorbelPrefs& Prefs;
        TImageList& ImageListHit;
        // Writes the first status-bar panel.
        std::function<void(const QString&)> ShowStatus;
        // Adds the statuses of a fetch of the kind (KindTimeline, KindReplies).
        std::function<void(const TFriends&, const QString&)> MergeStatuses;
    };

    // parent: the window, which receives the fetches' results.
    TFetchCycle(QObject* parent, TWindowParts parts);

    QTimer& TimerMain() const { return *FTimerMain; }
    QTimer& TimerDM() const { return *FTimerDM; }

    // The timers on with their periods, then the first timeline and replies fetches.
    void Start();
    // Gives the timers the settings' periods (Interval, MesInterval).
    void Retime();
    // Fetches after delay seconds; nothing happens while the account is
    // incomplete. While a timeline fetch runs, the new one starts when it ends.
    void StartFriendsFetch(int delay);
    void StartRepliesFetch(int delay);

private:
    // One kind of fetch: whether one runs, and whether another was asked for meanwhile.
    struct TFetchSlot {
        const QString& Kind;
        bool Running = false;
        bool Wanted = false;
    };

    // True when a fetch of the kind may go out now, the status bar saying so;
    // while one runs, the one asked for is noted to follow it.
    bool MayStart(TFetchSlot& slot);
    // Starts the worker for the slot; when it ends, a fetch asked for
    // meanwhile starts through again. False when it could not start.
    bool Launch(TFetchSlot& slot, TTwitterFetch* worker, int delay,
                void (TFetchCycle::*again)(int));
    // True with a user name and a password; else the status bar says which
    // is missing, since no fetch can go out and the lists stay empty.
    bool HasAccount() const;
    // False when no thread could be made for it.
    bool StartFetch(TTwitterFetch* worker, int delay, const QString& kind);
    void FetchDone(const TTwitterFetch& worker, TOutcome outcome, const QString& kind);
    void EnableTimerMain();
    void TimerMainTimer();

    TWindowParts Parts;
    TFetchSlot Friends;
    TFetchSlot Replies;
    std::shared_ptr<TIconList> IconList;
    QTimer* FTimerMain;
    QTimer* FTimerDM;
};
